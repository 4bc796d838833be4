#include "board/card_library/card_name.h"

#include <array>

namespace zandrel {

std::string CardName(CardId k) {
    static constexpr std::array<const char*, 14> kRanks = {"",     "Ace",  "Two",   "Three", "Four",
                                                           "Five", "Six",  "Seven", "Eight", "Nine",
                                                           "Ten",  "Jack", "Queen", "King"};
    static constexpr std::array<const char*, 4> kSuits = {"Clubs", "Diamonds", "Hearts", "Spades"};
    const CardFace face = FaceOf(k);
    switch (face.kind) {
        case CardFace::Kind::Plain:
            return std::string(kRanks[face.value]) + " of " + kSuits[static_cast<int>(face.suit)];
        case CardFace::Kind::Joker:
            return "Joker";
        default:
            return {};
    }
}

}  // namespace zandrel

/*
 * Turns a card number into translated, readable text. FaceOf splits the number into kind, value
 * and suit, and the value and suit then index two word tables whose order must match that
 * numbering. The sentence pattern and the two words are translated separately, so a language can
 * place the suit before the rank.
 */
#include "board/card_library/card_name.h"

#include <array>

#include "common/translation.h"

namespace zandrel {

namespace {

constexpr const char* kContext = "zandrel::CardName";

// Indexed directly by card value, ace 1 to king 13, so slot 0 is just a filler that keeps the
// ranks aligned.
constexpr std::array<const char*, 14> kRanks = {"",
                                                TRANSLATABLE("zandrel::CardName", "Ace"),
                                                TRANSLATABLE("zandrel::CardName", "Two"),
                                                TRANSLATABLE("zandrel::CardName", "Three"),
                                                TRANSLATABLE("zandrel::CardName", "Four"),
                                                TRANSLATABLE("zandrel::CardName", "Five"),
                                                TRANSLATABLE("zandrel::CardName", "Six"),
                                                TRANSLATABLE("zandrel::CardName", "Seven"),
                                                TRANSLATABLE("zandrel::CardName", "Eight"),
                                                TRANSLATABLE("zandrel::CardName", "Nine"),
                                                TRANSLATABLE("zandrel::CardName", "Ten"),
                                                TRANSLATABLE("zandrel::CardName", "Jack"),
                                                TRANSLATABLE("zandrel::CardName", "Queen"),
                                                TRANSLATABLE("zandrel::CardName", "King")};
// Same order as the Suit enum, whose number is the index. Joker and None have no entry, so only a
// plain card may look up a suit here.
constexpr std::array<const char*, 4> kSuits = {
    TRANSLATABLE("zandrel::CardName", "Clubs"), TRANSLATABLE("zandrel::CardName", "Diamonds"),
    TRANSLATABLE("zandrel::CardName", "Hearts"), TRANSLATABLE("zandrel::CardName", "Spades")};

}  // namespace

// For example, 36 gives value 35 % 13 + 1 = 10 and suit 35 / 13 = 2, which reads "Ten of Hearts".
std::string CardName(CardId k) {
    const CardFace face = FaceOf(k);
    switch (face.kind) {
        case CardFace::Kind::Plain:
            //: A card's name as a screen reader reads it: %1 is its rank ("Ace"), %2 its suit
            //: ("Spades").
            return WithArguments(Translate("zandrel::CardName", "%1 of %2"),
                                 {Translate(kContext, kRanks[face.value]),
                                  Translate(kContext, kSuits[static_cast<int>(face.suit)])});
        case CardFace::Kind::Joker:
            return Translate("zandrel::CardName", "Joker");
        // Card backs and numbers without a face end here.
        default:
            return {};
    }
}

}  // namespace zandrel

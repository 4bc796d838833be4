#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/translation.h"

namespace zandrel {

// The nine poker hands in display order, counted from 0 everywhere: a kind is
// the index of its hand panel lblHand(kind), its scoreboard row, its count in
// the tally and its row of kHandTable.
enum class HandKind {
    OnePair = 0,
    TwoPairs,
    ThreeOfAKind,
    Straight,
    Flush,
    FullHouse,
    FourOfAKind,
    StraightFlush,
    RoyalFlush
};

inline constexpr int kHandKinds = 9;

struct HandInfo {
    std::string_view name;  // English; ShownHandName gives the player's language
    int points;
    int cardsTaken;
};

inline constexpr std::array<HandInfo, kHandKinds> kHandTable{{
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "1 Pair"), 50, 2},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "2 Pairs"), 125, 4},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "3 of a Kind"), 175, 3},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "Straight"), 200, 5},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "Flush"), 200, 5},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "Full House"), 250, 5},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "4 of a Kind"), 500, 4},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "Straight Flush"), 1000, 5},
    //: A poker hand, named as card players of the language name it.
    {TRANSLATABLE("zandrel::HandKind", "Royal Flush"), 2000, 5},
}};

constexpr const HandInfo& InfoOf(HandKind kind) {
    return kHandTable[static_cast<int>(kind)];
}

// The name of the hand of table row `row` in the player's language.
inline std::string ShownHandName(int row) {
    return Translate("zandrel::HandKind", kHandTable[row].name.data());
}

}  // namespace zandrel

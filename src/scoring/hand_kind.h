#pragma once

#include <array>
#include <string_view>

namespace zandrel {

// The nine poker hands in display order. Index kind - 1 names the hand panel
// lblHand(kind - 1) and the scoreboard row.
enum class HandKind {
    OnePair = 1,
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
    std::string_view name;
    int points;
    int cardsTaken;
};

inline constexpr std::array<HandInfo, kHandKinds> kHandTable{{
    {"1 Pair", 50, 2},
    {"2 Pairs", 125, 4},
    {"3 of a Kind", 175, 3},
    {"Straight", 200, 5},
    {"Flush", 200, 5},
    {"Full House", 250, 5},
    {"4 of a Kind", 500, 4},
    {"Straight Flush", 1000, 5},
    {"Royal Flush", 2000, 5},
}};

constexpr const HandInfo& InfoOf(HandKind kind) { return kHandTable[static_cast<int>(kind) - 1]; }

}  // namespace zandrel

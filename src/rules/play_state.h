#pragma once

#include <array>
#include <cstdint>

#include "board/card_library/card_identity.h"

namespace zandrel {

// Result codes of one evaluation of the marked cards.
namespace PlayResult {
inline constexpr std::int16_t kSingleJoker = 0;
inline constexpr std::int16_t kJokerWithCard = 1;
inline constexpr std::int16_t kOnePair = 2;
inline constexpr std::int16_t kThreeOfAKind = 3;
inline constexpr std::int16_t kFourOfAKind = 4;
inline constexpr std::int16_t kTwoPairs = 5;
inline constexpr std::int16_t kFlush = 6;
inline constexpr std::int16_t kStraight = 7;
inline constexpr std::int16_t kFullHouse = 8;
inline constexpr std::int16_t kStraightFlush = 9;
inline constexpr std::int16_t kRoyalFlush = 10;
inline constexpr std::int16_t kNotAHand = 11;
inline constexpr std::int16_t kNotTouching = 13;
inline constexpr std::int16_t kJokerInLargeSet = 14;
inline constexpr std::int16_t kNone = 9999;
}  // namespace PlayResult

// A card the rules treat as a joker wherever they look at card numbers.
constexpr bool IsJokerNumber(CardId k) {
    return k >= kJokerValue;
}

// The rules engine's results, one instance for the whole run.
struct PlayState {
    std::array<CardId, 5> gblPlayCards{};
    // The touch check leaves the count of touching pairs here (1 for a joker
    // privilege); a refusal sets 0. Non-zero after judging means "remove the marks".
    std::int16_t gblPlayValid = 0;
    std::int16_t gblPlayResult = PlayResult::kNone;
    // lblHand index of the hand just accepted, -1 for none.
    int LastHandLabel = -1;
    // gblPlayResult as the last evaluation ended, before it went back to kNone:
    // kept for those who log plays.
    std::int16_t lastEvaluatedResult = PlayResult::kNone;
};

}  // namespace zandrel

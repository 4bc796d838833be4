#pragma once

#include <cstdint>
#include <optional>

#include "scoring/hand_kind.h"

namespace zandrel {

// What one evaluation of the marked cards came to. The numbers are the result
// codes the simulator's traces carry.
enum class PlayResult : std::int16_t {
    SingleJoker = 0,
    JokerWithCard = 1,
    OnePair = 2,
    ThreeOfAKind = 3,
    FourOfAKind = 4,
    TwoPairs = 5,
    Flush = 6,
    Straight = 7,
    FullHouse = 8,
    StraightFlush = 9,
    RoyalFlush = 10,
    NotAHand = 11,
    NotTouching = 13,
    JokerInLargeSet = 14,
};

// Why the rules turned a play down.
enum class Refusal { NotAHand, NotTouching, JokerInLargeSet };

constexpr int ResultCode(PlayResult result) {
    return static_cast<int>(result);
}

constexpr std::optional<Refusal> RefusalOf(PlayResult result) {
    switch (result) {
        case PlayResult::NotAHand:
            return Refusal::NotAHand;
        case PlayResult::NotTouching:
            return Refusal::NotTouching;
        case PlayResult::JokerInLargeSet:
            return Refusal::JokerInLargeSet;
        default:
            return std::nullopt;
    }
}

// The poker hand a result scores; none for a joker play or a refusal.
constexpr std::optional<HandKind> HandKindOf(PlayResult result) {
    switch (result) {
        case PlayResult::OnePair:
            return HandKind::OnePair;
        case PlayResult::TwoPairs:
            return HandKind::TwoPairs;
        case PlayResult::ThreeOfAKind:
            return HandKind::ThreeOfAKind;
        case PlayResult::Straight:
            return HandKind::Straight;
        case PlayResult::Flush:
            return HandKind::Flush;
        case PlayResult::FullHouse:
            return HandKind::FullHouse;
        case PlayResult::FourOfAKind:
            return HandKind::FourOfAKind;
        case PlayResult::StraightFlush:
            return HandKind::StraightFlush;
        case PlayResult::RoyalFlush:
            return HandKind::RoyalFlush;
        default:
            return std::nullopt;
    }
}

}  // namespace zandrel

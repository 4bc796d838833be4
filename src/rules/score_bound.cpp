/*
 * Works out a ceiling on the final score from the set of cards left. One pass over the card bits
 * counts values and suits; a second gives each plain card its best share of a hand's points and
 * gathers the kinds of hand still possible. The shares, and from the entry fee on the bonuses, are
 * then added up. The solver drops positions whose bound does not beat its best line, so a bound
 * that came out too low would lose better lines.
 */
#include "rules/score_bound.h"

#include <algorithm>
#include <array>
#include <bit>

#include "board/board.h"
#include "scoring/scoreboard_steps.h"

namespace zandrel {

// A kind made several times still sets one bit: counts above zero at kinds 1 and 3 give 2 + 8 =
// 10.
int KindsMade(const GameTally& tally) {
    int kinds = 0;
    for (int kind = 0; kind < kHandKinds; ++kind) {
        if (tally.gblHandCount[kind] > 0) {
            kinds |= 1 << kind;
        }
    }
    return kinds;
}

namespace {

// Shares of points in twelfths of a dollar, so that every share is whole.
constexpr int kTwelfths = 12;

}  // namespace

std::int32_t ScoreBoundOf(std::uint64_t cards, const GameTally& tally, int cardsOnBoard) {
    std::array<int, 15> perValue{};
    std::array<int, 4> suitValues{};  // bit v for value v; an ace also as bit 14
    int valuesPresent = 0;
    int jokers = 0;
    for (std::uint64_t rest = cards; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        if (bit >= kPlainCards) {
            jokers += 1;
            continue;
        }
        // Bits run suit by suit, 13 values each: bit 27 is value 2 in suit 2.
        const int value = bit % 13 + 1;
        const int suit = bit / 13;
        perValue[value] += 1;
        suitValues[suit] |= 1 << value | (value == 1 ? 1 << 14 : 0);
        valuesPresent |= 1 << value | (value == 1 ? 1 << 14 : 0);
    }
    int pairs = 0;
    int triples = 0;
    for (int v = 1; v <= 13; ++v) {
        pairs += perValue[v] >= 2;
        triples += perValue[v] >= 3;
    }

    int twelfths = 0;
    int kinds = KindsMade(tally);
    int inSomeHand = 0;
    int plainCards = 0;
    for (std::uint64_t rest = cards; rest != 0; rest &= rest - 1) {
        const int bit = std::countr_zero(rest);
        if (bit >= kPlainCards) {
            continue;
        }
        plainCards += 1;
        const int value = bit % 13 + 1;
        const int suit = bit / 13;
        const int count = perValue[value];
        // The card's own value is taken out, so a pair never serves as its own second pair.
        const int otherPairs = pairs - (count >= 2);
        const int otherTriples = triples - (count >= 3);
        int best = 0;
        auto could = [&](HandKind kind, int share) {
            kinds |= 1 << static_cast<int>(kind);
            best = std::max(best, share);
        };
        if (count >= 2) {
            could(HandKind::OnePair, 50 * kTwelfths / 2);
        }
        if (count >= 2 && otherPairs >= 1) {
            could(HandKind::TwoPairs, 125 * kTwelfths / 4);
        }
        if (count >= 3) {
            could(HandKind::ThreeOfAKind, 175 * kTwelfths / 3);
        }
        if ((count >= 3 && otherPairs >= 1) || (count >= 2 && otherTriples >= 1)) {
            could(HandKind::FullHouse, 250 * kTwelfths / 5);
        }
        if (count == 4) {
            could(HandKind::FourOfAKind, 500 * kTwelfths / 4);
        }
        // The mask leaves out bit 14, or an ace would count twice towards the five.
        if (std::popcount(static_cast<unsigned>(suitValues[suit]) & 0x3FFEu) >= 5) {
            could(HandKind::Flush, 200 * kTwelfths / 5);
        }
        for (int low = 1; low <= 10; ++low) {
            const int run = 0x1F << low;
            // The run from 10 ends at bit 14, the high ace, but an ace's value here is 1, so it
            // needs its own test.
            const bool holds = (run >> value & 1) || (value == 1 && low == 10);
            if (!holds) {
                continue;
            }
            if ((valuesPresent & run) == run) {
                could(HandKind::Straight, 200 * kTwelfths / 5);
            }
            if ((suitValues[suit] & run) == run) {
                if (low == 10) {
                    could(HandKind::RoyalFlush, 2000 * kTwelfths / 5);
                } else {
                    could(HandKind::StraightFlush, 1000 * kTwelfths / 5);
                }
            }
        }
        twelfths += best;
        inSomeHand += best > 0;
    }

    // Rounds up, so the bound never falls short: three pairs and nothing else give 6 * 375 = 2250
    // twelfths, 187.5 points, counted as 188.
    const std::int32_t points = tally.gblGameScore + (twelfths + kTwelfths - 1) / kTwelfths;
    if (points < ScoringConstants::gblEntryFee) {
        return points;  // no line from here is won: a lost game is worth its hands
    }
    // A joker leaves alone or takes one other card with it.
    const int leaving = inSomeHand + jokers + std::min(jokers, plainCards - inSomeHand);
    // With six cards in hands, two jokers and two other plain cards, 6 + 2 + 2 can leave, so ten
    // on the board come down to 0.
    const int fewestLeft = std::max(0, cardsOnBoard - leaving);
    return points +
           std::popcount(static_cast<unsigned>(kinds)) * ScoringConstants::gblDifferentHandBonus +
           (ScoringConstants::kDealSize - fewestLeft) * ScoringConstants::gblCardRemovedBonus +
           ClearedCardsBonus(fewestLeft);
}

}  // namespace zandrel

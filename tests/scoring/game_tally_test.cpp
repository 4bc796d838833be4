/*
 * Checks the scoring rules on tallies filled in by hand or through RecordHand, with no board
 * involved. The tests go from the points of single hands and the reset of a tally, over the score
 * that has to be reached, to the separate bonuses for time, kinds of hand and cards left.
 * FinalScores then checks the sum of them all, so a change to one bonus shows up in its own test
 * and there as well.
 */
#include "scoring/game_tally.h"

#include <gtest/gtest.h>

#include <climits>

namespace zandrel {
namespace {

// Each kind is recorded twice on a fresh tally, so a figure that is set instead of added to fails.
// RecordHand also lowers the caller's card count through its second argument.
TEST(RecordHand, PointsCountsAndCardsForEveryKind) {
    for (int k = 0; k < kHandKinds; ++k) {
        GameTally tally;
        int cards = 56;
        const HandKind kind = static_cast<HandKind>(k);
        RecordHand(tally, cards, kind);
        RecordHand(tally, cards, kind);
        EXPECT_EQ(tally.gblGameScore, 2 * InfoOf(kind).points) << k;
        EXPECT_EQ(tally.gblHandCount[k], 2) << k;
        EXPECT_EQ(tally.gblHandsPlayed, 2) << k;
        EXPECT_EQ(cards, 56 - 2 * InfoOf(kind).cardsTaken) << k;
    }
}

// The fields are given values other than a new game's first, or the reset could do nothing and
// still pass. The scoreboard flag is the exception to clearing: it must be set afterwards.
TEST(ResetGameTally, FreshGame) {
    GameTally tally;
    int cards = 56;
    RecordHand(tally, cards, HandKind::Flush);
    tally.gblScoreNeededReached = true;
    tally.gblElapsedSeconds = 77;
    ResetGameTally(tally);
    EXPECT_EQ(tally.gblGameScore, 0);
    EXPECT_EQ(tally.gblHandsPlayed, 0);
    EXPECT_EQ(tally.gblHandCount, (std::array<std::int16_t, kHandKinds>{}));
    EXPECT_FALSE(tally.gblScoreNeededReached);
    EXPECT_TRUE(tally.gblScoreboardDue);
}

// The flag in the tally is what keeps the answer from coming twice: at 1500 it is already set, so
// the call says false. Undo has to put the flag back, or reaching 1000 a second time would go
// unnoticed.
TEST(CheckScoreNeeded, FiresOnceWhenTheFeeIsFirstReached) {
    GameTally tally;
    tally.gblGameScore = 975;
    EXPECT_FALSE(CheckScoreNeeded(tally));
    EXPECT_FALSE(tally.gblScoreNeededReached);
    tally.gblGameScore = 1000;
    EXPECT_TRUE(CheckScoreNeeded(tally));
    EXPECT_TRUE(tally.gblScoreNeededReached);
    tally.gblGameScore = 1500;
    EXPECT_FALSE(CheckScoreNeeded(tally));
    tally.gblScoreNeededReached = false;  // the play that reached it was undone
    EXPECT_TRUE(CheckScoreNeeded(tally));
}

struct TimerCase {
    std::int32_t seconds;
    std::int16_t bonus;
};

std::ostream& operator<<(std::ostream& out, const TimerCase& c) {
    return out << c.seconds << " s";
}

class TimerBonusTable : public ::testing::TestWithParam<TimerCase> {};

// The bonus is 2000 less 5 for each second, so 9 seconds leave 1955, 399 leave 5, and from 400 on
// it is 0.
TEST_P(TimerBonusTable, FiveDollarsASecondNeverBelowZero) {
    GameTally tally;
    tally.gblElapsedSeconds = GetParam().seconds;
    EXPECT_EQ(TimerBonus(tally), GetParam().bonus);
}

// The long times guard the 16-bit result. At 7000 seconds the plain sum is -33000, which would
// wrap to 32536, and at 13507 it is -65535, which would wrap to 1. Five times INT32_MAX does not
// even fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(Seconds, TimerBonusTable,
                         ::testing::Values(TimerCase{0, 2000}, TimerCase{1, 1995},
                                           TimerCase{9, 1955}, TimerCase{399, 5}, TimerCase{400, 0},
                                           TimerCase{459, 0}, TimerCase{7000, 0},
                                           TimerCase{13507, 0}, TimerCase{86400 * 30, 0},
                                           TimerCase{INT32_MAX, 0}));

// Four hands of one kind count once, so the first check gives 2 and not 5.
TEST(CountDifferentHands, KindsMadeAtLeastOnce) {
    GameTally tally;
    EXPECT_EQ(CountDifferentHands(tally), 0);
    tally.gblHandCount[static_cast<int>(HandKind::OnePair)] = 4;
    tally.gblHandCount[static_cast<int>(HandKind::RoyalFlush)] = 1;
    EXPECT_EQ(CountDifferentHands(tally), 2);
    tally.gblHandCount.fill(1);
    EXPECT_EQ(CountDifferentHands(tally), 9);
}

// The index is the number of cards left: 0 earns 2000, 10 still earns 100, and from 11 on there is
// nothing. The full 56 cards lie beyond the table and must give 0 too.
TEST(ClearedCardsBonus, Table) {
    const std::array<int, 13> expected{2000, 1500, 1200, 1000, 750, 600, 500,
                                       400,  300,  200,  100,  0,   0};
    for (int left = 0; left < static_cast<int>(expected.size()); ++left) {
        EXPECT_EQ(ClearedCardsBonus(left), expected[left]) << left;
    }
    EXPECT_EQ(ClearedCardsBonus(56), 0);
}

struct FinalCase {
    const char* name;
    std::int32_t score;
    std::array<std::int16_t, kHandKinds> hands;  // by HandKind
    int cardsLeft;
    std::int32_t seconds;
    std::int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const FinalCase& c) {
    return out << c.name;
}

class FinalScores : public ::testing::TestWithParam<FinalCase> {};

// The score is set directly and need not fit the hand counts, because the sum takes it as it
// stands. In ElevenLeft, 30 hands of the first kind still bring 250 just once.
TEST_P(FinalScores, HandsPlusTheFourBonuses) {
    GameTally tally;
    tally.gblGameScore = GetParam().score;
    tally.gblHandCount = GetParam().hands;
    tally.gblElapsedSeconds = GetParam().seconds;
    EXPECT_EQ(FinalScore(tally, GetParam().cardsLeft), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Games, FinalScores,
    ::testing::Values(
        // 1000 + 2 kinds x 250 + 40 cards x 50 + (2000 - 5 x 100) + none for 16 left = 5000
        FinalCase{"JustWon", 1000, {10, 0, 0, 0, 0, 0, 0, 0, 1}, 16, 100, 5000},
        // 3000 + 5 x 250 + 56 x 50 + 2000 + 2000
        FinalCase{"ClearedAtOnce", 3000, {3, 1, 1, 0, 1, 0, 1, 0, 0}, 0, 0, 11050},
        // 1200 + 3 x 250 + 46 x 50 + 0 + 100
        FinalCase{"SlowWithTenLeft", 1200, {2, 2, 0, 0, 0, 0, 0, 1, 0}, 10, 999, 4350},
        // 1500 + 1 x 250 + 45 x 50 + 1000 + none
        FinalCase{"ElevenLeft", 1500, {30, 0, 0, 0, 0, 0, 0, 0, 0}, 11, 200, 5000}));

}  // namespace
}  // namespace zandrel

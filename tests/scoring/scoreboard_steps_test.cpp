/*
 * Checks the figures and texts of the final scoreboard: the values each number counts through,
 * what the timer leaves, the award for clearing the board, and the captions. Tables of cases feed
 * the rules that have many inputs, while single tests take limits such as INT32_MAX. The last two
 * tests build a GameTally with TallyOf and compare ScoreboardFiguresFor with sums worked out by
 * hand and with FinalScore, so both routes to the total must agree. The translation test installs
 * a text translator and has to take it out again.
 */
#include "scoring/scoreboard_steps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>

#include "common/translation.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts '.' bytes, so the blanks between the dots do not matter. The captions have no full stop
// or decimal point in their wording, which makes the result the length of the dot leader.
int Dots(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '.'));
}

// The count goes up from 0 by 100 and stops at the last value not above the score: 1725 gives 0 to
// 1700, which is 18 values. A score of 0 still gives the single value 0, but a negative one gives
// nothing.
TEST(CountUpTest, GameScorePassesEveryHundredAndNeverOvershoots) {
    EXPECT_THAT(GameScoreCountUp(1000),
                ElementsAre(0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000));
    const std::vector<std::int32_t> values = GameScoreCountUp(1725);
    EXPECT_EQ(values.size(), 18u);
    EXPECT_EQ(values.back(), 1700);
    EXPECT_THAT(GameScoreCountUp(0), ElementsAre(0));
    EXPECT_THAT(GameScoreCountUp(-5), IsEmpty());
}

// One step reaches 2^30. A second would make 2^31, one more than INT32_MAX, so the end has to be
// found without adding past the limit in 32 bits.
TEST(CountUpTest, CountingUpToTheLargestScoreEndsWithoutWrapping) {
    const std::vector<std::int32_t> values = CountUpValues(INT32_MAX, 1 << 30);
    EXPECT_THAT(values, ElementsAre(0, 1 << 30));
}

struct RemovedCase {
    int removed;
    std::vector<int> counts;
};

class CardsRemovedCountUpTable : public ::testing::TestWithParam<RemovedCase> {};

// Counting starts at 1, not 0, so 41 cards end at 40, because the next value would be 43, and 40
// cards give the same list. Zero cards give an empty list rather than a lone 1.
TEST_P(CardsRemovedCountUpTable, StepsOfThreeFromOne) {
    EXPECT_EQ(CardsRemovedCountUp(GetParam().removed), GetParam().counts);
}

INSTANTIATE_TEST_SUITE_P(
    Removed, CardsRemovedCountUpTable,
    ::testing::Values(RemovedCase{41, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
                      RemovedCase{40, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}},
                      RemovedCase{3, {1}}, RemovedCase{1, {1}}, RemovedCase{0, {}},
                      RemovedCase{56,
                                  {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43, 46, 49,
                                   52, 55}}));

// One clock reading with the results expected for it. The remainder is 2000 less 5 for each
// second: 334 seconds leave 2000 - 1670 = 330. The step is compared only when at least 1 is left,
// so the 0 in the last two rows is a filler.
struct StepsTimerCase {
    std::int32_t elapsedSeconds;
    std::int32_t left;
    int step;
    std::vector<std::int32_t> values;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const StepsTimerCase& c, std::ostream* out) {
    *out << c.elapsedSeconds << " s";
}

class TimerBonusCountUpTable : public ::testing::TestWithParam<StepsTimerCase> {};

TEST_P(TimerBonusCountUpTable, LeftStepAndValues) {
    const StepsTimerCase& c = GetParam();
    const std::int32_t left = TimerBonusLeft(c.elapsedSeconds);
    EXPECT_EQ(left, c.left);
    if (left >= 1) {
        EXPECT_EQ(TimerBonusStep(left), c.step);
    }
    // Checked for rows with nothing left as well: 0 and -275 both give an empty list, unlike a
    // game score of 0, which still gives one value.
    EXPECT_EQ(TimerBonusCountUp(left), c.values);
}

// The step shrinks with the remainder: 330 goes by 100, 205 by 50, 200 by 20 and 100 by 10. The
// rows for 359 and 360 seconds lie on either side of one such change. With 5 left even the step of
// 10 is too large, so just the starting 0 remains.
INSTANTIATE_TEST_SUITE_P(
    Seconds, TimerBonusCountUpTable,
    ::testing::Values(StepsTimerCase{334, 330, 100, {0, 100, 200, 300}},
                      StepsTimerCase{
                          360, 200, 20, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}},
                      StepsTimerCase{359, 205, 50, {0, 50, 100, 150, 200}},
                      StepsTimerCase{380, 100, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
                      StepsTimerCase{0, 2000, 100, {0,    100,  200,  300,  400,  500,  600,
                                                    700,  800,  900,  1000, 1100, 1200, 1300,
                                                    1400, 1500, 1600, 1700, 1800, 1900, 2000}},
                      StepsTimerCase{399, 5, 10, {0}}, StepsTimerCase{400, 0, 0, {}},
                      StepsTimerCase{455, -275, 0, {}}));

// A game left open for years still leaves nothing rather than a wrapped fortune.
TEST(TimerBonusLeftTest, ExtremeClockStaysNegative) {
    // 2000 - 5 * 2147483647 lies far below what 32 bits can hold, so the result has to stop at
    // INT32_MIN.
    EXPECT_EQ(TimerBonusLeft(INT32_MAX), INT32_MIN);
    EXPECT_THAT(TimerBonusCountUp(TimerBonusLeft(INT32_MAX)), IsEmpty());
}

// Bonus and message are compared only where an award is expected; the 0 and the empty text in the
// other rows are fillers.
struct ClearedCase {
    int cardsLeft;
    bool awarded;
    int bonus;
    const char* message;
};

void PrintTo(const ClearedCase& c, std::ostream* out) {
    *out << c.cardsLeft << " left";
}

class ClearedCardsTable : public ::testing::TestWithParam<ClearedCase> {};

TEST_P(ClearedCardsTable, BonusAndPraise) {
    const ClearedCase& c = GetParam();
    const auto award = ClearedCardsAwardFor(c.cardsLeft);
    ASSERT_EQ(award.has_value(), c.awarded);
    if (award) {
        EXPECT_EQ(award->bonus, c.bonus);
        EXPECT_EQ(ClearedCardsMessage(*award), c.message);
    }
}

// Awards reach from 0 to 10 cards left, so 10 and 11 mark the upper edge and -1 lies below the
// lower one. The wording changes with the count: "ALL of the cards" for 0, "1 card" for 1, and
// "cards" after that.
INSTANTIATE_TEST_SUITE_P(
    CardsLeft, ClearedCardsTable,
    ::testing::Values(
        ClearedCase{0, true, 2000,
                    "Amazing!!!  You cleared ALL of the cards!  You have just earned a $2,000 "
                    "bonus."},
        ClearedCase{1, true, 1500,
                    "Wow!!!  You cleared all but 1 card!  You have just earned a $1,500 bonus."},
        ClearedCase{2, true, 1200,
                    "Great Job!!!  You cleared all but 2 cards!  You have just earned a $1,200 "
                    "bonus."},
        ClearedCase{4, true, 750,
                    "Superb!!!  You cleared all but 4 cards!  You have just earned a $750 bonus."},
        ClearedCase{10, true, 100,
                    "Pretty Good!!!  You cleared all but 10 cards!  You have just earned a $100 "
                    "bonus."},
        ClearedCase{11, false, 0, ""}, ClearedCase{56, false, 0, ""},
        ClearedCase{-1, false, 0, ""}));

// The sentence about the bonus follows the praise directly, so the two blanks at the end of the
// praise are what keeps them apart. The amount can be had from the award and from
// ClearedCardsBonus, and the two must not drift apart.
TEST(ClearedCardsTest, EveryPraiseEndsWithTwoBlanksAndMatchesTheBonusTable) {
    for (int left = 0; left <= 10; ++left) {
        const auto award = ClearedCardsAwardFor(left);
        ASSERT_TRUE(award) << left;
        EXPECT_EQ(award->bonus, ClearedCardsBonus(left)) << left;
        EXPECT_TRUE(award->praise.ends_with("!  ")) << left;
    }
}

// The texts are compared to the last character: the timer caption ends on a dot, the others on a
// blank. The amount added in the longest cards caption fits the cleared-board award: 55 of 56
// cards removed leaves 1, which earns $1,500.
TEST(BonusCaptionTest, ExactTextsWithTheirDotLeaders) {
    const std::string mark = "\xC2\xBB";
    EXPECT_EQ(DifferentHandsCaption(),
              mark + " Number of Different Hands (?) x $250 . . . . . . . . . . . . ");
    EXPECT_EQ(
        DifferentHandsCaption(6),
        mark + " Number of Different Hands (6) x $250 . . . . . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(CardsRemovedCaption(),
              mark + " Cards Removed (?) x $50 . . . . . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(CardsRemovedCaption(41),
              mark + " Cards Removed (41) x $50 . . . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(CardsRemovedCaption(55, 1500),
              mark + " Cards Removed (55) x $50 + $1,500 . . . . . . . . . . . . . . . . . ");
    EXPECT_EQ(TimerBonusCaption(),
              mark + " Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .");

    // The leader's length goes with the form of the caption. For cards it drops from 21 dots to 19
    // once the number is known, and to 17 when a bonus is added.
    EXPECT_EQ(Dots(DifferentHandsCaption()), 12);
    EXPECT_EQ(Dots(DifferentHandsCaption(9)), 21);
    EXPECT_EQ(Dots(CardsRemovedCaption()), 21);
    EXPECT_EQ(Dots(CardsRemovedCaption(7)), 19);
    EXPECT_EQ(Dots(CardsRemovedCaption(46, 100)), 17);
    EXPECT_EQ(Dots(TimerBonusCaption()), 29);
}

// A translation may reorder each line's pieces and choose its own praise; the figures follow it.
TEST(BonusCaptionTest, TranslationsPlaceTheFiguresWhereTheyWantThem) {
    // The lookup needs the source text exact to the last blank; a text that is not in the map
    // comes back unchanged. The figures go in by number, not by position: %1 is the mark, %2 the
    // 55, %3 the $50 and %4 the $1,500.
    InstallTextTranslator([](const char*, const char* source, const char*, int) {
        static const std::map<std::string, std::string> german{
            {"%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . ",
             "%1 %2 Karten entfernt, je %3, dazu %4 . . ."},
            {"Wow!!!  You cleared all but 1 card!  ", "Wow!!!  Nur noch 1 Karte!  "},
            {"You have just earned a %1 bonus.", "Dein Bonus: %1."}};
        const auto found = german.find(source);
        return found != german.end() ? found->second : std::string(source);
    });
    const std::string caption = CardsRemovedCaption(55, 1500);
    const std::optional<ClearedCardsAward> award = ClearedCardsAwardFor(1);
    const std::string message = award ? ClearedCardsMessage(*award) : std::string();
    // Both texts are built by now, so the translator can go before the checks, and later tests get
    // the source texts again.
    InstallTextTranslator(nullptr);
    EXPECT_EQ(caption, "\xC2\xBB 55 Karten entfernt, je $50, dazu $1,500 . . .");
    EXPECT_EQ(message, "Wow!!!  Nur noch 1 Karte!  Dein Bonus: $1,500.");
}

// Builds a tally whose game score agrees with its hand counts, as each kind adds its count times
// its points. Name a kind once per call: a repeat would replace the count but still add to the
// score.
GameTally TallyOf(std::initializer_list<std::pair<HandKind, int>> hands, std::int32_t elapsed) {
    GameTally tally;
    for (const auto& [kind, count] : hands) {
        tally.gblHandCount[static_cast<int>(kind)] = static_cast<std::int16_t>(count);
        tally.gblGameScore += count * InfoOf(kind).points;
    }
    tally.gblElapsedSeconds = elapsed;
    return tally;
}

// By hand: 1725 for the hands, 6 kinds at 250 make 1500, 56 - 15 = 41 cards at 50 make 2050, and
// 334 seconds leave 330, together 5605. Fifteen cards left is beyond the limit of 10, so no award
// is present and the final score stays the same.
TEST(ScoreboardFiguresTest, WonGameWithCardsLeftHasNoClearedBonus) {
    const GameTally tally = TallyOf({{HandKind::OnePair, 2},
                                     {HandKind::TwoPairs, 2},
                                     {HandKind::ThreeOfAKind, 3},
                                     {HandKind::Straight, 2},
                                     {HandKind::Flush, 1},
                                     {HandKind::FullHouse, 1}},
                                    334);
    const ScoreboardFigures figures = ScoreboardFiguresFor(tally, 15);

    EXPECT_EQ(figures.rows[2].count, 3);
    EXPECT_EQ(figures.rows[2].points, 175);
    EXPECT_EQ(figures.rows[2].total, 525);
    EXPECT_EQ(figures.rows[8].total, 0);
    EXPECT_EQ(figures.gameScore, 1725);
    EXPECT_EQ(figures.differentHands, 6);
    EXPECT_EQ(figures.differentHandsBonus, 1500);
    EXPECT_EQ(figures.cardsRemoved, 41);
    EXPECT_EQ(figures.cardsRemovedBonus, 2050);
    EXPECT_EQ(figures.timerLeft, 330);
    EXPECT_EQ(figures.timerBonus, 330);
    EXPECT_EQ(figures.scoreBeforeCleared, 5605);
    EXPECT_FALSE(figures.cleared);
    EXPECT_EQ(figures.finalScore, 5605);
    EXPECT_EQ(figures.finalScore, FinalScore(tally, 15));
}

// 900 seconds give 2000 - 4500 = -2500. That figure is kept in timerLeft, but the bonus made from
// it stops at 0, so a slow game loses no points. The total is 2000 + 250 + 2800 = 5050 before the
// award and 7050 after it.
TEST(ScoreboardFiguresTest, ClockRunOutAndBoardClearedAddOnlyTheClearedBonus) {
    const GameTally tally = TallyOf({{HandKind::RoyalFlush, 1}}, 900);
    const ScoreboardFigures figures = ScoreboardFiguresFor(tally, 0);

    EXPECT_EQ(figures.timerLeft, -2500);
    EXPECT_EQ(figures.timerBonus, 0);
    EXPECT_EQ(figures.scoreBeforeCleared, 2000 + 250 + 56 * 50);
    ASSERT_TRUE(figures.cleared);
    EXPECT_EQ(figures.cleared->bonus, 2000);
    EXPECT_EQ(figures.finalScore, 2000 + 250 + 56 * 50 + 2000);
    EXPECT_EQ(figures.finalScore, FinalScore(tally, 0));
}

}  // namespace
}  // namespace zandrel

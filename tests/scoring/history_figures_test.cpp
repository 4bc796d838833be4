/*
 * Checks the figures drawn from a player's list of games, and the making of a single game's
 * record. A table row lists its games in short form, RecordsOf turns them into GameRecords, and
 * FiguresOf works out counts, streaks, averages and totals that are compared with the row. The
 * last two tests call RecordOfFinishedGame for a won and a lost game. Fees paid are not stored in
 * a record but follow from the game numbers, which is why the helper takes care in giving them.
 */
#include "scoring/history_figures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "players/player_record.h"
#include "scoring/won_game.h"

namespace zandrel {
namespace {

// One game of a table row: won with a final score, or lost; `replay` marks a same
// deal played again after a loss, which keeps the game's number and costs no fee.
struct PlayedGame {
    // An empty value means the game was lost. RecordsOf sets the won flag from it, so the two
    // cannot disagree.
    std::optional<std::int32_t> finalScore;
    std::int32_t bankrollAfter = 0;
    bool replay = false;
};

// The bankroll is whatever the row says and is not worked out from the score. It matters for the
// bankroll course alone.
PlayedGame Won(std::int32_t score, std::int32_t bankroll) {
    return {score, bankroll, false};
}
PlayedGame Lost(std::int32_t bankroll) {
    return {std::nullopt, bankroll, false};
}
PlayedGame LostAgain(std::int32_t bankroll) {
    return {std::nullopt, bankroll, true};
}
PlayedGame WonAgain(std::int32_t score, std::int32_t bankroll) {
    return {score, bankroll, true};
}

// Lost, LostAgain, WonAgain, Lost become games number 1, 1, 1 and 2. With a fee of 1000 for each
// number that is 2000 paid for four games played.
std::vector<GameRecord> RecordsOf(const std::vector<PlayedGame>& played) {
    std::vector<GameRecord> games;
    std::int32_t gameNumber = 0;
    for (const PlayedGame& game : played) {
        if (!game.replay) {
            ++gameNumber;
        }
        GameRecord record;
        record.player = "Ann";
        record.gameNumber = gameNumber;
        // The deal follows from the game number, so a replay gets the same deal as the game it
        // repeats.
        record.dealNumber = static_cast<DealNumber>(1000 + gameNumber);
        record.won = game.finalScore.has_value();
        record.finalScore = game.finalScore;
        record.bankrollAfter = game.bankrollAfter;
        games.push_back(record);
    }
    return games;
}

struct FiguresCase {
    const char* what;
    std::vector<PlayedGame> games;
    int won;
    // Empty when no game was played, as there is nothing to divide by; one lost game already makes
    // it 0.
    std::optional<int> winRate;
    int currentStreak;
    int longestStreak;
    std::optional<std::int32_t> best;
    // Taken over the won games alone, and empty when there are none.
    std::optional<std::int32_t> average;
    std::int64_t totalWon;
    std::int64_t totalPaid;
};

void PrintTo(const FiguresCase& c, std::ostream* out) {
    *out << c.what;
}

class HistoryFiguresTest : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(HistoryFiguresTest, CountsStreaksRateAndTotals) {
    const FiguresCase& c = GetParam();
    const std::vector<GameRecord> games = RecordsOf(c.games);
    const HistoryFigures figures = FiguresOf(games);
    // Replays count as games played although they share a number, so this is the length of the
    // list.
    EXPECT_EQ(figures.gamesPlayed, static_cast<int>(c.games.size()));
    EXPECT_EQ(figures.gamesWon, c.won);
    EXPECT_EQ(figures.winRatePercent, c.winRate);
    EXPECT_EQ(figures.currentStreak, c.currentStreak);
    EXPECT_EQ(figures.longestStreak, c.longestStreak);
    EXPECT_EQ(figures.bestFinalScore, c.best);
    EXPECT_EQ(figures.averageFinalScore, c.average);
    EXPECT_EQ(figures.totalWon, c.totalWon);
    EXPECT_EQ(figures.totalPaid, c.totalPaid);
    // The course holds one bankroll per record in the order played, replays included.
    std::vector<std::int32_t> course;
    for (const PlayedGame& game : c.games) {
        course.push_back(game.bankrollAfter);
    }
    EXPECT_EQ(figures.bankrollCourse, course);
}

// Averages and rates round to the nearest whole number, with a half going to the even one. 5200
// over 3 wins is 1733.3 and gives 1733, 2 wins in 3 games give 67 percent, 1 in 8 is 12.5 and
// gives 12, and 2003 over 2 wins is 1001.5 and gives 1002. The rows also tell the two streaks
// apart: three wins, a loss and a win make the longest 3 and the current 1.
INSTANTIATE_TEST_SUITE_P(
    Tables, HistoryFiguresTest,
    ::testing::Values(
        FiguresCase{"no game yet", {}, 0, std::nullopt, 0, 0, std::nullopt, std::nullopt, 0, 0},
        FiguresCase{"one loss", {Lost(9000)}, 0, 0, 0, 0, std::nullopt, std::nullopt, 0, 1000},
        FiguresCase{"one win", {Won(5250, 14250)}, 1, 100, 1, 1, 5250, 5250, 5250, 1000},
        FiguresCase{
            "the longest run lies before the last loss",
            {Won(3000, 12000), Won(4000, 15000), Won(2000, 16000), Lost(15000), Won(6000, 20000)},
            4,
            80,
            1,
            3,
            6000,
            3750,
            15000,
            5000},
        FiguresCase{"a run still going is the longest",
                    {Lost(9000), Won(1500, 9500), Won(2500, 11000), Won(1200, 11200)},
                    3,
                    75,
                    3,
                    3,
                    2500,
                    1733,
                    5200,
                    4000},
        FiguresCase{"a loss at the end breaks the current run only",
                    {Won(2000, 11000), Won(2000, 12000), Lost(11000)},
                    2,
                    67,
                    0,
                    2,
                    2000,
                    2000,
                    4000,
                    3000},
        FiguresCase{"the rate rounds to the even percent at a half",
                    {Won(1000, 10000), Lost(9000), Lost(8000), Lost(7000), Lost(6000), Lost(5000),
                     Lost(4000), Lost(3000)},
                    1,
                    12,
                    0,
                    1,
                    1000,
                    1000,
                    1000,
                    8000},
        FiguresCase{"the average rounds a half to the even neighbour",
                    {Won(1001, 10001), Won(1002, 10003)},
                    2,
                    100,
                    2,
                    2,
                    1002,
                    1002,
                    2003,
                    2000},
        FiguresCase{"a same deal played again after a loss pays no second fee",
                    {Lost(9000), LostAgain(9000), WonAgain(4000, 13000), Lost(12000)},
                    1,
                    25,
                    0,
                    1,
                    4000,
                    4000,
                    4000,
                    2000}),
    [](const ::testing::TestParamInfo<FiguresCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            // GoogleTest takes letters, digits and underscores in a case name, so "one loss"
            // becomes one_loss. Two descriptions that differ in other characters alone would
            // collide. The cast is there because isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

// 3000 wins of 2,000,000 make 6,000,000,000, far above the 2,147,483,647 a 32-bit sum can hold.
// The average is checked too, since it would go wrong with a sum that wrapped.
TEST(HistoryFiguresTest, TotalsOfYearsOfPlayDoNotWrap) {
    std::vector<GameRecord> games(3000, GameRecord{});
    for (GameRecord& game : games) {
        game.won = true;
        game.finalScore = 2'000'000;
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        // Numbers of their own make these separate games. Left at the default they would all share
        // one number, as replays of a single game do.
        games[i].gameNumber = static_cast<std::int32_t>(i + 1);
    }
    const HistoryFigures figures = FiguresOf(games);
    EXPECT_EQ(figures.totalWon, std::int64_t{6'000'000'000});
    EXPECT_EQ(figures.averageFinalScore, 2'000'000);
    EXPECT_EQ(figures.longestStreak, 3000);
}

// The final score is taken from the WonGame handed in and is not worked out again. By the rules of
// the game tally tests these hands, 245 seconds and 9 cards left would come to 5625, yet the
// record must say 5250. The game number and the bankroll come from the player, whose 14250 goes
// into the record without the win being added to it.
TEST(GameRecordTest, AWonGameKeepsWhatItsWinCredited) {
    PlayerRecord player{"Ann", 14250, 7, true, true, true};
    GameTally tally;
    tally.gblGameScore = 1300;
    tally.gblHandCount = {2, 1, 0, 3, 0, 0, 1, 0, 0};
    tally.gblElapsedSeconds = 245;
    tally.hintsUsed = 2;
    const GameRecord record =
        RecordOfFinishedGame(player, 4242, tally, 9, WonGame{5250, false}, 1'767'000'000);
    EXPECT_TRUE(record.won);
    EXPECT_EQ(record.finalScore, 5250);
    EXPECT_EQ(record.player, "Ann");
    EXPECT_EQ(record.gameNumber, 7);
    EXPECT_EQ(record.dealNumber, 4242u);
    EXPECT_EQ(record.handPoints, 1300);
    EXPECT_EQ(record.bankrollAfter, 14250);
    EXPECT_EQ(record.handCounts, tally.gblHandCount);
    EXPECT_EQ(record.elapsedSeconds, 245);
    EXPECT_EQ(record.hintsUsed, 2);
    EXPECT_EQ(record.cardsLeft, 9);
    EXPECT_EQ(record.playedAt, 1'767'000'000);
}

// The missing WonGame is what makes the record a lost one. The points of its hands are still kept,
// apart from the final score it does not have.
TEST(GameRecordTest, ALostGameHasNoFinalScore) {
    PlayerRecord player{"Bo", 8000, 3, true, true, true};
    GameTally tally;
    tally.gblGameScore = 650;
    const GameRecord record = RecordOfFinishedGame(player, 17, tally, 30, std::nullopt, 0);
    EXPECT_FALSE(record.won);
    EXPECT_EQ(record.finalScore, std::nullopt);
    EXPECT_EQ(record.handPoints, 650);
    EXPECT_EQ(record.bankrollAfter, 8000);
}

}  // namespace
}  // namespace zandrel

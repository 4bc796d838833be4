/*
 * Works out a player's totals, averages and streaks in one pass over the records. The loop carries
 * the fee, score and streak sums forward, and the two quotients follow once the counts are final.
 * The order of the records matters, since both the streaks and the free replays are judged against
 * the game just before.
 */
#include "scoring/history_figures.h"

#include <algorithm>

#include "common/rounding.h"
#include "scoring/game_tally.h"

namespace zandrel {

namespace {

// Rounded as the players' average is: a half goes to the even neighbour.
std::int32_t RoundedQuotient(std::int64_t sum, std::int64_t count) {
    return static_cast<std::int32_t>(
        RoundHalfEven(static_cast<double>(sum) / static_cast<double>(count)));
}

}  // namespace

HistoryFigures FiguresOf(std::span<const GameRecord> games) {
    HistoryFigures figures;
    figures.gamesPlayed = static_cast<int>(games.size());
    std::int64_t finalScoreSum = 0;
    const GameRecord* previous = nullptr;
    for (const GameRecord& game : games) {
        // A replay carries the player and game number of the record directly before it, so game
        // numbers 4, 4, 5 cost two entry fees, not three.
        const bool replay = previous != nullptr && previous->player == game.player &&
                            previous->gameNumber == game.gameNumber;
        if (!replay) {
            figures.totalPaid += ScoringConstants::gblEntryFee;
        }
        if (game.won) {
            ++figures.gamesWon;
            ++figures.currentStreak;
            figures.longestStreak = std::max(figures.longestStreak, figures.currentStreak);
            const std::int32_t score = game.finalScore.value_or(0);
            figures.totalWon += score;
            finalScoreSum += score;
            figures.bestFinalScore = std::max(figures.bestFinalScore.value_or(score), score);
        } else {
            figures.currentStreak = 0;
        }
        figures.bankrollCourse.push_back(game.bankrollAfter);
        previous = &game;
    }
    if (figures.gamesPlayed > 0) {
        // The count guards the division. 1 win in 8 games is 12.5 and gives 12, while 3 in 8 is
        // 37.5 and gives 38.
        figures.winRatePercent =
            RoundedQuotient(std::int64_t{100} * figures.gamesWon, figures.gamesPlayed);
    }
    if (figures.gamesWon > 0) {
        figures.averageFinalScore = RoundedQuotient(finalScoreSum, figures.gamesWon);
    }
    return figures;
}

}  // namespace zandrel

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "scoring/game_record.h"

namespace zandrel {

// What the History window tells of a player's games, worked out from the
// records in the order they were played.
struct HistoryFigures {
    int gamesPlayed = 0;
    int gamesWon = 0;
    // Percent of the games played that were won, rounded to a whole percent;
    // none before the first game.
    std::optional<int> winRatePercent;
    // Wins in a row up to the last game, and the longest such run.
    int currentStreak = 0;
    int longestStreak = 0;
    // Over the won games only: a lost game has no final score.
    std::optional<std::int32_t> bestFinalScore;
    std::optional<std::int32_t> averageFinalScore;
    // Wide: years of play add up beyond what a bankroll holds.
    std::int64_t totalWon = 0;
    // One entry fee for each paid game: a same deal played again is free.
    std::int64_t totalPaid = 0;
    // The bankroll after each game, oldest first.
    std::vector<std::int32_t> bankrollCourse;
};

HistoryFigures FiguresOf(std::span<const GameRecord> games);

}  // namespace zandrel

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "rules/judge.h"
#include "rules/searched_positions.h"
#include "scoring/game_tally.h"

namespace zandrel {

// What one depth-first search from a position found.
struct ExactAnswer {
    // A line that beats the score to beat, from the position to a finished game;
    // none when no line found does.
    std::optional<std::vector<Judgement>> line;
    std::int32_t score = 0;  // ScoreWithoutTimer at the end of `line`
    std::int32_t handPoints = 0;
    // Every line from the position was looked at or ruled out by the bound: none
    // beats the score to beat, or `line`.
    bool exhausted = false;
    bool cancelled = false;
    std::uint64_t positions = 0;
    // The positions it searched to the end, for the searches after it.
    SearchedPositions::Findings searched;
};

struct ExactLimits {
    std::int32_t scoreToBeat = 0;    // only lines scoring more are of interest
    std::uint64_t maxPositions = 0;  // 0 for no limit
    bool stopWhenWon = false;
    // Positions earlier searches saw to the end, read only; none when null.
    const SearchedPositions* searchedBefore = nullptr;
};

// Looks at every line from the position that could still beat the score to beat,
// best plays first, until it has seen them all, has looked at maxPositions
// positions, finds a won line when asked to stop at one, or `cancel` is set.
// Its own table of positions seen is its alone, so the same position and limits
// give the same answer whatever else runs beside it.
ExactAnswer SearchExactly(const Board& board, const GameTally& tally, const ExactLimits& limits,
                          const std::atomic<bool>* cancel);

}  // namespace zandrel

#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "board/board.h"
#include "rules/judge.h"
#include "scoring/game_tally.h"

namespace zandrel {

// A position as the searches tell positions apart: its cards (CardBit bits) and the
// kinds of hand made (bit k for HandKind k).
struct PositionKey {
    std::uint64_t cards;
    int kinds;
    bool operator==(const PositionKey&) const = default;
};
struct PositionKeyHash {
    std::size_t operator()(const PositionKey& key) const {
        return std::hash<std::uint64_t>()(key.cards * 0x9E3779B97F4A7C15ULL ^ key.kinds);
    }
};
// Positions searched to the end: from each with at most these points, no line
// beats the best score found so far (which only ever rises).
using SearchedPositions = std::unordered_map<PositionKey, std::int32_t, PositionKeyHash>;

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
    // The larger positions it searched to the end, for the searches after it.
    std::vector<std::pair<PositionKey, std::int32_t>> searched;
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

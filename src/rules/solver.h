#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "rules/play_finder.h"
#include "scoring/game_tally.h"

namespace zandrel {

// What a finished game is worth to the solver: a won game its final score without
// the timer bonus (the hands, the bonuses for different hands, cards removed and a
// nearly cleared board, as the scoreboard adds them), a lost game its hand points.
// Any won game is thus worth more than any lost one.
std::int32_t ScoreWithoutTimer(const GameTally& tally, int cardsOnBoard);

// How long the solver may look before it answers with the best line found.
struct SolverLimits {
    std::chrono::milliseconds budget{2000};
    // Positions looked at, 0 for no limit: a fixed amount of work, the same on
    // every machine, where a test needs one.
    std::uint64_t maxPositions = 0;
    // Stop at the first won line: enough to tell whether a deal can be won.
    bool stopWhenWon = false;
};

enum class Winnable { Yes, No, Unknown };

struct SolverResult {
    // The best line found, from the board as given to a finished game.
    std::vector<Judgement> line;
    std::int32_t bestScore = 0;  // ScoreWithoutTimer at the end of the line
    std::int32_t handPoints = 0;
    bool won = false;    // the line's hand points reach the entry fee
    bool exact = false;  // every line was looked at, or ruled out by a bound
    bool cancelled = false;
    // Yes once a won line is found; No only when the search was exact.
    Winnable winnable = Winnable::Unknown;
    std::uint64_t positions = 0;
};

// The line of plays with the best score the rules allow from this board and
// tally, without the timer bonus. The game ends, as in play, when the searches
// find no play left. The search starts with the greedy line (the highest-scoring
// play each time), so it is never worse than that, then looks at every other line
// that could still beat the best found, until it has seen them all (exact), the
// budget runs out, or `cancel` is set (checked between positions, so it stops at
// once).
SolverResult SolveBoard(const Board& board, const GameTally& tally, const SolverLimits& limits,
                        const std::atomic<bool>* cancel = nullptr);

// The plays the solver tries first, best first: more points, then more cards.
std::vector<Judgement> PlaysInSolverOrder(const Board& board);

}  // namespace zandrel

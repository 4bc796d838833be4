#pragma once

#include <atomic>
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

// How much the solver may look before it answers with the best line found. The
// work is counted in positions, never in seconds, so the same board and limits
// give the same line on every run and every machine, with any number of threads.
struct SolverLimits {
    // The positions kept at each depth of the beam search, 0 for none. With the
    // exact search's default, about 1.9 s a whole deal on 15 processors, as long as
    // the two seconds the analysis took on one.
    int beamWidth = 10000;
    // The positions the exact search may look at, 0 for no limit.
    std::uint64_t positions = 4'000'000;
    // 0 for one thread per processor.
    int threads = 0;
    // Stop at the first won line: enough to tell whether a deal can be won.
    bool stopWhenWon = false;
};

enum class Winnable { Yes, No, Unknown };

struct SolverResult {
    // The best line found, from the board as given to a finished game.
    std::vector<Judgement> line;
    std::int32_t bestScore = 0;  // ScoreWithoutTimer at the end of the line
    std::int32_t handPoints = 0;
    bool won = false;     // the line's hand points reach the entry fee
    bool proven = false;  // no line scores more: every other was looked at or ruled out
    bool cancelled = false;
    // Yes once a won line is found; No only when proven.
    Winnable winnable = Winnable::Unknown;
    std::uint64_t positions = 0;  // every position looked at, in all three searches
};

// The line of plays with the best score the rules allow from this board and
// tally, without the timer bonus. The game ends, as in play, when the searches
// find no play left. Three searches, each starting from the best line before it:
// the most-points line (each time the play worth the most points of every play
// the rules allow, the one of more cards among equals), so the answer is never
// worse than that; a beam search; then an exact search of every line that could
// still beat the best found, until it has seen them all (proven), the positions
// run out, or `cancel` is set (checked between positions, so it stops at once).
SolverResult SolveBoard(const Board& board, const GameTally& tally, const SolverLimits& limits,
                        const std::atomic<bool>* cancel = nullptr);

// The plays the solver tries first, best first: more points, then more cards.
std::vector<Judgement> PlaysInSolverOrder(const Board& board);

}  // namespace zandrel

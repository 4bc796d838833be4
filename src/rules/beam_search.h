#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "rules/judge.h"
#include "rules/worker_pool.h"
#include "scoring/game_tally.h"

namespace zandrel {

// How a beam position is ranked against the others of its depth: its points, and
// a bonus for each kind of hand made and each card taken off the board, which a
// won game pays and points alone do not see coming.
struct BeamRanking {
    int perKindMade = 250;
    int perCardRemoved = 50;
};

struct BeamAnswer {
    std::vector<Judgement> line;  // from the position to a finished game
    std::int32_t score = 0;       // ScoreWithoutTimer at its end
    std::int32_t handPoints = 0;
    bool cancelled = false;
    std::uint64_t positions = 0;  // positions whose plays were looked at
};

// A beam search: depth by depth, every play from each of the `width` best-ranked
// positions, positions with the same cards left merged into the best-ranked of
// them. The positions of a depth are shared out over the pool, and their plays
// merged in a fixed order, so the answer is the same for any number of threads.
BeamAnswer SearchBeam(const Board& board, const GameTally& tally, int width,
                      const BeamRanking& ranking, WorkerPool& pool,
                      const std::atomic<bool>* cancel);

}  // namespace zandrel

#pragma once

#include "board/board.h"
#include "scoring/game_tally.h"

namespace zandrel::sim {

// A game as the greedy player ends it.
struct GreedyGame {
    GameTally tally;
    int cardsLeft = 0;
};

// The simulator's greedy player: each time, the accepted set worth the most
// points that it sees (the first of equals), until the searches find no play left.
GreedyGame PlayGreedily(Board board);

}  // namespace zandrel::sim

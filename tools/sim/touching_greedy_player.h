#pragma once

#include "board/board.h"
#include "scoring/game_tally.h"

namespace zandrel::sim {

// A game as the touching-sets greedy player ends it.
struct TouchingGreedyGame {
    GameTally tally;
    int cardsLeft = 0;
};

// The simulator's greedy player, which looks as a player scanning the board
// would: each time, of the touching sets it sees (and a bottom-row joker with any
// card), the one its own guess of the hand says is worth the most points, the
// first of equals, until the searches find no play left. It never sees a block of
// four with a fifth card elsewhere, and takes a joker play as worth nothing; the
// solver's most-points line (rules/solver.h) weighs every play the rules allow.
TouchingGreedyGame PlayTouchingSetsGreedily(Board board);

}  // namespace zandrel::sim

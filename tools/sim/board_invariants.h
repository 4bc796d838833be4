#pragma once

#include <string>

#include "board/board.h"
#include "scoring/game_tally.h"

namespace zandrel::sim {

// What must hold after every play once it has been handled: columns filled from
// the bottom, standing columns on the left, every card's fields and position
// agreeing with the grid, the counts, no marks left, a tally that adds up. Empty
// when all is well, else the first fault found, named.
std::string FindViolation(const Board& board, const GameTally& tally);

// Differences that matter between two boards and tallies (undo must give back
// the first exactly); empty when they agree.
std::string CompareForUndo(const Board& expected, const GameTally& expectedTally,
                           const Board& actual, const GameTally& actualTally);

}  // namespace zandrel::sim

#pragma once

#include <span>

#include "board/board.h"
#include "rules/play_result.h"

namespace zandrel::sim {

// What the simulated player expects the game to say about a marked set, worked
// out the way a card player thinks (sorted ranks, counted suits), apart from the
// rules engine, so that the two can be held against each other.
PlayResult GuessResult(const Board& board, std::span<const CardId> marked);

// Points the player hopes to make with a set the guess accepts.
int GuessPoints(PlayResult result);

}  // namespace zandrel::sim

#pragma once

#include <string>

#include "board/board.h"
#include "common/effects.h"

namespace zandrel {

// Seconds a hint costs on the game clock.
inline constexpr int kHintSeconds = 9;

// The hint: a rhyme for every kind of play still on the board (never which cards),
// or the news that none is left, then the note on what hints cost. Lines are
// broken by carriage returns alone.
std::string HintText(const Board& board);

// The hint as its message box shows it.
MessageRequest HintMessage(const Board& board);

}  // namespace zandrel

#pragma once

#include "board/board.h"

namespace zandrel {

// Marks card k in the lowest slot whose card is not marked (slots are reused,
// never compacted). Answers the slot, or -1 when five cards are already marked.
int MarkCard(Board& board, CardId k);

// Takes the mark off card k and frees its slot; answers the slot it held.
int UnmarkCard(Board& board, CardId k);

}  // namespace zandrel

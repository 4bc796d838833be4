/*
 * Keeps the Selection slots, gblSelectedCount, gblSelectionSlot and each card's User2 mark (-1
 * marked, 0 not) in step.
 */
#include "board/selection.h"

namespace zandrel {

int MarkCard(Board& board, CardId k) {
    int slot = 0;
    // An empty slot holds kNoCard, whose own User2 must stay 0 for the slot to count as free.
    while (slot < Board::kSlots && board.cards.GetUser2(board.Selection[slot]) != 0) {
        ++slot;
    }
    if (slot == Board::kSlots) {
        return -1;
    }
    board.Selection[slot] = k;
    board.gblSelectedCount += 1;
    board.gblSelectionSlot[k] = slot;
    board.cards.SetUser2(k, -1);
    return slot;
}

int UnmarkCard(Board& board, CardId k) {
    const int slot = board.gblSelectionSlot[k];
    board.cards.SetUser2(k, 0);
    board.Selection[slot] = kNoCard;
    board.gblSelectedCount -= 1;
    return slot;
}

}  // namespace zandrel

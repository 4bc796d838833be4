/*
 * Takes marked cards off the board, then closes up the columns they leave empty. A card's place is
 * held twice, in BoardGrid and on the card itself as User3 (column), User4 (row), x and y, so a
 * card that moves is updated in both. Removal lowers gblColCount, and the closing functions read
 * those counts to find the gaps.
 */
#include "board/removal.h"

namespace zandrel {

CardRemoval RemoveOneCard(Board& board, CardId k) {
    CardRemoval removal;
    // The place is copied out first: the drop below measures from removal.y, and k's own position
    // is overwritten at the end.
    removal.card = k;
    removal.column = board.cards.GetUser3(k);
    removal.row = board.cards.GetUser4(k);
    removal.x = board.cards.GetCardX(k);
    removal.y = board.cards.GetCardY(k);
    const int c = removal.column;
    const int r = removal.row;

    board.gblSelectedCount -= 1;
    board.cards.SetUser2(k, 0);
    board.Selection[board.gblSelectionSlot[k]] = kNoCard;
    board.gblColCount[c] -= 1;

    // Works upward from the gap, so each card is read before its cell is overwritten. With r = 3,
    // row 3 takes row 2's card, row 2 takes row 1's and row 1 becomes kNoCard.
    for (int i = 0; i < r; ++i) {
        auto& cell = board.BoardGrid[c][r - i];
        cell = i == r - 1 ? kNoCard : board.BoardGrid[c][r - i - 1];
        board.cards.SetCardY(cell, removal.y - i * board.gblRowOffset);
        board.cards.SetUser4(cell, r - i);
    }

    if (board.gblColCount[c] == 0) {
        removal.screenCase = RemovalScreenCase::ColumnEmptied;
    } else {
        removal.screenCase =
            r == board.gblNumRows ? RemovalScreenCase::BottomCard : RemovalScreenCase::UpperCard;
        // Columns rest on row gblNumRows: with 5 rows and 3 cards left, the top card is in row 3.
        removal.newTopRow = board.gblNumRows - board.gblColCount[c] + 1;
        if (removal.screenCase == RemovalScreenCase::BottomCard) {
            removal.newBottomCard = board.BoardGrid[c][r];
            board.cards.AdjustCardBlocked(removal.newBottomCard, false);
        }
    }

    // Off the table and off the window: the searches take a card at x <= 0 as gone.
    board.cards.RemoveCard(k);
    board.cards.SetCardX(k, CardTable::kOffBoard);
    board.cards.SetCardY(k, CardTable::kOffBoard);
    return removal;
}

std::vector<CardRemoval> RemoveMarkedCards(
    Board& board, const std::function<void(const CardRemoval&)>& afterEach) {
    std::vector<CardRemoval> removals;
    for (int slot = 0; slot < Board::kSlots; ++slot) {
        const CardId k = board.Selection[slot];
        // Rows are read afresh in RemoveOneCard, so a marked card that an earlier removal dropped
        // is still found in its new row.
        if (board.cards.GetUser2(k) != -1) {
            continue;
        }
        removals.push_back(RemoveOneCard(board, k));
        if (afterEach) {
            afterEach(removals.back());
        }
    }
    return removals;
}

bool ColumnGoneSoundDue(const Board& board) {
    // Neighbours are enough: counts 0, 0, 3 are caught at columns 2 and 3, while 3, 0 moves
    // nothing.
    for (int i = 1; i <= board.gblColsLeft - 1; ++i) {
        if (board.gblColCount[i] == 0 && board.gblColCount[i + 1] != 0) {
            return true;
        }
    }
    return false;
}

std::vector<ColumnClosing> CloseEmptyColumns(
    Board& board, const std::function<void(const ColumnClosing&)>& beforeEach) {
    std::vector<ColumnClosing> closings;
    int i = 1;
    while (i <= board.gblColsLeft) {
        if (board.gblColCount[i] > 0) {
            i += 1;
            continue;
        }
        const ColumnClosing closing{i, board.gblColsLeft};
        if (beforeEach) {
            beforeEach(closing);
        }
        // i stays put after a closing, because the next column now stands there and may be empty
        // too. Counts 0, 0, 4 become 0, 4, 4 and then 4, 4, 4 with gblColsLeft 1; the last two 4s
        // are stale.
        for (int v = i; v <= board.gblColsLeft - 1; ++v) {
            board.gblColCount[v] = board.gblColCount[v + 1];
        }
        for (int v = i; v <= board.gblColsLeft - 1; ++v) {
            for (int row = 1; row <= board.gblNumRows; ++row) {
                const CardId k = board.BoardGrid[v + 1][row];
                // Skipping is enough, as the cell to the left is already empty: its column was
                // either the gap or has just been moved out.
                if (k == kNoCard) {
                    continue;
                }
                board.BoardGrid[v][row] = k;
                board.BoardGrid[v + 1][row] = kNoCard;
                board.cards.SetUser3(k, board.cards.GetUser3(k) - 1);
                board.cards.SetCardX(k, board.cards.GetCardX(k) - board.gblCardWidth);
            }
        }
        board.gblColsLeft -= 1;
        closings.push_back(closing);
    }
    return closings;
}

std::vector<ColumnClosing> CloseColumnsAfterPlay(
    Board& board, const std::function<void()>& atEachCall,
    const std::function<void(const ColumnClosing&)>& beforeEach) {
    std::vector<ColumnClosing> closings;
    for (int c = 1; c <= board.gblNumCols; ++c) {
        if (board.gblColCount[c] == 0) {
            if (atEachCall) {
                atEachCall();
            }
            // The first call closes every gap, so later calls add nothing to the list.
            for (const ColumnClosing& closing : CloseEmptyColumns(board, beforeEach)) {
                closings.push_back(closing);
            }
        }
    }
    return closings;
}

}  // namespace zandrel

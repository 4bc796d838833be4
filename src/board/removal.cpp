/*
 * Carries out a play on the board's grid, column counts and card positions, which have to change
 * together. A BoardClearing is driven by calling Next and then Make in turn until Next answers
 * none: the cards leave first through RemoveOneCard, then emptied columns close through
 * CloseColumn. Next only reads the board and Make changes it, so the progress kept between calls
 * stays in step with the counts.
 */
#include "board/removal.h"

namespace zandrel {

CardRemoval RemoveOneCard(Board& board, CardId k) {
    CardRemoval removal;
    removal.card = k;
    removal.column = board.cards.GetUser3(k);
    removal.row = board.cards.GetUser4(k);
    removal.x = board.cards.GetCardX(k);
    removal.y = board.cards.GetCardY(k);
    const int c = removal.column;
    const int r = removal.row;

    // The searches try cards they never mark.
    if (board.cards.GetUser2(k) == -1) {
        board.gblSelectedCount -= 1;
        board.cards.SetUser2(k, 0);
        board.Selection[board.gblSelectionSlot[k]] = kNoCard;
    }
    board.gblColCount[c] -= 1;

    // Works upward from the gap, so each card is read before its cell is overwritten: for r = 3,
    // row 3 takes row 2's card, row 2 takes row 1's, and row 1 becomes empty.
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
        // Cards stand against the foot of the column: with 12 rows and 4 cards left, the top one
        // is in row 9.
        removal.newTopRow = board.gblNumRows - board.gblColCount[c] + 1;
        if (removal.screenCase == RemovalScreenCase::BottomCard) {
            // After the shift, row r holds the card that stood just above the removed one.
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

bool ColumnGoneSoundDue(const Board& board) {
    // Comparing neighbours is enough: with counts 3, 0, 0, 2 the pair 0, 2 is found.
    for (int i = 1; i <= board.gblColsLeft - 1; ++i) {
        if (board.gblColCount[i] == 0 && board.gblColCount[i + 1] != 0) {
            return true;
        }
    }
    return false;
}

void CloseColumn(Board& board, int column) {
    // The last standing column keeps its old count, which then lies beyond gblColsLeft.
    for (int v = column; v <= board.gblColsLeft - 1; ++v) {
        board.gblColCount[v] = board.gblColCount[v + 1];
    }
    for (int v = column; v <= board.gblColsLeft - 1; ++v) {
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const CardId k = board.BoardGrid[v + 1][row];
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
}

BoardClearing::BoardClearing(Board& board, std::span<const CardId> cards) : board_(board) {
    for (CardId k : cards) {
        if (cardCount_ < Board::kSlots) {
            cards_[cardCount_++] = k;
        }
    }
}

std::optional<BoardMove> BoardClearing::Next() {
    if (nextCard_ < cardCount_) {
        BoardMove move;
        move.removal.card = cards_[nextCard_];
        return move;
    }
    for (;;) {
        if (!inSweep_) {
            while (sweepColumn_ <= board_.gblNumCols && board_.gblColCount[sweepColumn_] != 0) {
                sweepColumn_ += 1;
            }
            if (sweepColumn_ > board_.gblNumCols) {
                return std::nullopt;
            }
            inSweep_ = true;
            soundDue_ = ColumnGoneSoundDue(board_);
            emptyColumn_ = 1;
        }
        // emptyColumn_ stays put after a closing, because the next column has slid into its place:
        // counts 0, 0, 3 close column 1 twice.
        while (emptyColumn_ <= board_.gblColsLeft && board_.gblColCount[emptyColumn_] > 0) {
            emptyColumn_ += 1;
        }
        if (emptyColumn_ <= board_.gblColsLeft) {
            BoardMove move;
            move.kind = BoardMove::Kind::ColumnCloses;
            move.closing = {emptyColumn_, board_.gblColsLeft, soundDue_};
            return move;
        }
        inSweep_ = false;
        // Moving on even when this count is still 0 ends the loop once no empty standing column is
        // left.
        sweepColumn_ += 1;
    }
}

void BoardClearing::Make(BoardMove& move) {
    if (move.kind == BoardMove::Kind::CardLeaves) {
        move.removal = RemoveOneCard(board_, move.removal.card);
        nextCard_ += 1;
    } else {
        CloseColumn(board_, move.closing.column);
        soundDue_ = false;
    }
}

}  // namespace zandrel

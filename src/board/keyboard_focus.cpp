/*
 * Finds cards by column and row for arrow-key movement and keeps the focus frame on a valid card
 * as the board changes. The free functions search the grid without changing it, and KeyboardFocus
 * stores their result with the card's last known cell. Follow refreshes that cell while the card
 * stands; once the card has gone, the stored cell is where the search for a replacement begins.
 */
#include "board/keyboard_focus.h"

#include <algorithm>
#include <cstdlib>

namespace zandrel {

namespace {

bool ColumnHoldsCard(const Board& board, int column) {
    for (int r = 1; r <= board.gblNumRows; ++r) {
        if (board.BoardGrid[column][r] != kNoCard) {
            return true;
        }
    }
    return false;
}

// The card of the column nearest to `row`; on a tie the lower one, which lies
// nearer the uncovered end of the column.
CardId CardInColumnNearestRow(const Board& board, int column, int row) {
    CardId best = kNoCard;
    int bestDistance = 0;
    // Going from the bottom with a strict comparison settles ties: from empty row 4, a card in row
    // 5 is taken first and one in row 3, equally far, does not replace it.
    for (int r = board.gblNumRows; r >= 1; --r) {
        const CardId k = board.BoardGrid[column][r];
        const int distance = std::abs(r - row);
        if (k != kNoCard && (best == kNoCard || distance < bestDistance)) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

// The first card met going up (or down) the column from `row`, wrapping round
// from the far end; `row` itself is met last.
CardId NextInColumn(const Board& board, int column, int row, int direction) {
    const int rows = board.gblNumRows;
    for (int step = 1; step <= rows; ++step) {
        // Adding rows * rows keeps the dividend from going negative: with 7 rows, going up from
        // row 1 gives (0 - 1 + 49) % 7 + 1 = 7.
        const int r = (row - 1 + direction * step + rows * rows) % rows + 1;
        if (board.BoardGrid[column][r] != kNoCard) {
            return board.BoardGrid[column][r];
        }
    }
    return kNoCard;
}

CardId NextAcrossColumns(const Board& board, int column, int row, int direction) {
    const int columns = board.gblNumCols;
    // The last step comes back to the starting column, so a lone occupied column yields the card
    // in the same row again.
    for (int step = 1; step <= columns; ++step) {
        const int c = (column - 1 + direction * step + columns * columns) % columns + 1;
        if (ColumnHoldsCard(board, c)) {
            return CardInColumnNearestRow(board, c, row);
        }
    }
    return kNoCard;
}

}  // namespace

bool StandsOnBoard(const Board& board, CardId k) {
    const int column = board.cards.GetUser3(k);
    const int row = board.cards.GetUser4(k);
    // The range checks must come before the grid lookup, and the lookup exposes fields that still
    // name a cell the card has left.
    return k != kNoCard && column >= 1 && column <= board.gblNumCols && row >= 1 &&
           row <= board.gblNumRows && board.BoardGrid[column][row] == k;
}

CardId FirstFocusCard(const Board& board) {
    for (int c = 1; c <= board.gblNumCols; ++c) {
        if (ColumnHoldsCard(board, c)) {
            return CardInColumnNearestRow(board, c, board.gblNumRows);
        }
    }
    return kNoCard;
}

CardId CardNearestTo(const Board& board, int column, int row) {
    for (int c = column; c <= board.gblNumCols; ++c) {
        if (c >= 1 && ColumnHoldsCard(board, c)) {
            return CardInColumnNearestRow(board, c, row);
        }
    }
    // The clamp starts a column beyond the board at the last one: column 12 of 8 gives min(12, 9)
    // - 1 = 8.
    for (int c = std::min(column, board.gblNumCols + 1) - 1; c >= 1; --c) {
        if (ColumnHoldsCard(board, c)) {
            return CardInColumnNearestRow(board, c, row);
        }
    }
    return kNoCard;
}

CardId NextFocusCard(const Board& board, CardId from, FocusStep step) {
    if (!StandsOnBoard(board, from)) {
        return FirstFocusCard(board);
    }
    const int column = board.cards.GetUser3(from);
    const int row = board.cards.GetUser4(from);
    switch (step) {
        case FocusStep::Up:
            return NextInColumn(board, column, row, -1);
        case FocusStep::Down:
            return NextInColumn(board, column, row, +1);
        case FocusStep::Left:
            return NextAcrossColumns(board, column, row, -1);
        case FocusStep::Right:
            return NextAcrossColumns(board, column, row, +1);
    }
    return from;
}

CardArea VisibleCardArea(const Board& board, CardId k) {
    const bool covered = board.cards.IsBlocked(k);
    return {board.cards.GetCardX(k), board.cards.GetCardY(k), board.gblCardWidth,
            covered ? board.gblRowOffset : board.gblCardHeight};
}

void KeyboardFocus::Place(const Board& board, CardId k) {
    card_ = k;
    // Without a card the old column and row stay as they were.
    if (k != kNoCard) {
        column_ = board.cards.GetUser3(k);
        row_ = board.cards.GetUser4(k);
    }
}

void KeyboardFocus::Step(const Board& board, FocusStep step) {
    // Settles the focus on a standing card first, so the step never starts from one that has left.
    Follow(board);
    if (card_ == kNoCard) {
        Place(board, FirstFocusCard(board));
    } else if (shown_) {
        Place(board, NextFocusCard(board, card_, step));
    }
    shown_ = card_ != kNoCard;
}

void KeyboardFocus::Hide(const Board& board, CardId pressedCard) {
    shown_ = false;
    if (StandsOnBoard(board, pressedCard)) {
        Place(board, pressedCard);
    }
}

void KeyboardFocus::Follow(const Board& board) {
    if (StandsOnBoard(board, card_)) {
        // Placing the same card again looks redundant, but it records the cell the card has moved
        // to.
        Place(board, card_);
    } else if (card_ != kNoCard) {
        Place(board, CardNearestTo(board, column_, row_));
    }
    if (card_ == kNoCard) {
        shown_ = false;
    }
}

void KeyboardFocus::Reset() {
    card_ = kNoCard;
    column_ = 0;
    row_ = 0;
    shown_ = false;
}

}  // namespace zandrel

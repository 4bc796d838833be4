#include "rules/touch_rule.h"

#include "rules/classify.h"

namespace zandrel {

namespace {

// How many marked cards lie in the cells beside (col, row) that are on the board.
int MarkedNeighbours(const Board& board, std::span<const CardId> marks, int col, int row) {
    int touching = 0;
    auto count = [&](int c, int r) {
        const CardId cell = board.BoardGrid[c][r];
        if (cell == kNoCard) {
            return;
        }
        for (CardId marked : marks) {
            if (cell == marked) {
                touching += 1;
            }
        }
    };
    if (col - 1 > 0) {
        count(col - 1, row);
    }
    if (col + 1 <= board.gblColsLeft) {
        count(col + 1, row);
    }
    if (row - 1 > 0) {
        count(col, row - 1);
    }
    if (row + 1 <= board.gblNumRows) {
        count(col, row + 1);
    }
    return touching;
}

}  // namespace

TouchCheck CheckMarkedCardsTouch(const Board& board, std::span<const CardId> marks) {
    TouchCheck check;
    int marked = 0;
    bool jokerMarked = false;
    for (CardId card : marks) {
        if (card == kNoCard) {
            continue;
        }
        marked += 1;
        const int row = board.cards.GetUser4(card);
        if (IsJokerNumber(card)) {
            jokerMarked = true;
            if (row == board.gblNumRows) {
                return {1, false};
            }
        }
        check.gblPlayValid += MarkedNeighbours(board, marks, board.cards.GetUser3(card), row);
    }
    if (marked == 1 && jokerMarked) {
        return {1, false};
    }
    if (check.gblPlayValid >= 2 * (marked - 1)) {
        // With nothing marked, or one ordinary card, the count is 0: nothing to play.
        return check;
    }
    return {0, true};
}

}  // namespace zandrel

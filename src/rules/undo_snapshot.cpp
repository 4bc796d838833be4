/*
 * Turns one play back by copying the counters and the grid beforehand and writing both back on
 * request. SetAsideTally takes the counters and SaveUndoBoard the grid, and the two copies must
 * belong to the same play. RestoreUndo works out column heights, open columns and blocked flags
 * from the grid instead of storing them.
 */
#include "rules/undo_snapshot.h"

namespace zandrel {

UndoTally SetAsideTally(const GameTally& tally, const Board& board) {
    UndoTally kept;
    kept.score = static_cast<std::int16_t>(tally.gblGameScore);
    kept.gblScoreNeededReached = tally.gblScoreNeededReached;
    kept.gblHandsPlayed = tally.gblHandsPlayed;
    kept.gblCardsOnBoard = static_cast<std::int16_t>(board.gblCardsOnBoard);
    kept.gblHandCount = tally.gblHandCount;
    return kept;
}

void SaveUndoBoard(const Board& board, UndoSnapshot& snapshot) {
    for (int column = 1; column <= board.gblNumCols; ++column) {
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const CardId k = board.BoardGrid[column][row];
            // The renumbering keeps the index inside gblUndoX and gblUndoY: joker 110 becomes 53,
            // while its own id would run past their end.
            const std::int16_t stored = UndoNumberOf(k);
            snapshot.gblUndoGrid[column][row] = stored;
            // Cards already gone keep old places in these arrays; only cards found in the grid are
            // looked up there.
            if (k != kNoCard) {
                snapshot.gblUndoX[stored] = static_cast<std::int16_t>(board.cards.GetCardX(k));
                snapshot.gblUndoY[stored] = static_cast<std::int16_t>(board.cards.GetCardY(k));
            }
        }
    }
}

bool RestoreUndo(const UndoSnapshot& snapshot, Board& board, GameTally& tally) {
    if (board.gblCardsOnBoard == kDeckSize) {
        return false;
    }
    board.gblColsLeft = 0;
    board.Selection.fill(kNoCard);
    board.gblSelectedCount = 0;
    for (int column = 1; column <= board.gblNumCols; ++column) {
        int cards = 0;
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const std::int16_t stored = snapshot.gblUndoGrid[column][row];
            const CardId k = CardIdOfUndoNumber(stored);
            board.BoardGrid[column][row] = k;
            if (k == kNoCard) {
                continue;
            }
            cards += 1;
            // Put back on the table, so a card that had been taken away can be
            // clicked again.
            board.cards.ReturnDrag(k, snapshot.gblUndoX[stored], snapshot.gblUndoY[stored]);
            board.cards.SetUser3(k, column);
            board.cards.SetUser4(k, row);
            board.cards.SetUser2(k, 0);
            board.gblSelectionSlot[k] = 0;
            board.cards.AdjustCardBlocked(k, true);
        }
        // A column counts as open only with a card in its bottom row, and that card alone is
        // released from the blocking above.
        const CardId bottom = board.BoardGrid[column][board.gblNumRows];
        if (bottom != kNoCard) {
            board.gblColsLeft += 1;
            board.cards.AdjustCardBlocked(bottom, false);
        }
        board.gblColCount[column] = cards;
    }
    tally.gblGameScore = snapshot.tally.score;
    tally.gblHandsPlayed = snapshot.tally.gblHandsPlayed;
    board.gblCardsOnBoard = snapshot.tally.gblCardsOnBoard;
    tally.gblHandCount = snapshot.tally.gblHandCount;
    // Goes back with the score, so that a new climb past the entry fee can make CheckScoreNeeded
    // answer true again.
    tally.gblScoreNeededReached = snapshot.tally.gblScoreNeededReached;
    return true;
}

}  // namespace zandrel

/*
 * Works in two passes: the grid decides which cards are painted and each card's stored coordinates
 * decide where, then the marks follow, so that no card painted later can cover one.
 */
#include "board/qt/board_painter.h"

#include <QPainter>

#include "board/board.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/mark_picture.h"

namespace zandrel {

void PaintBoard(QPainter& painter, const Board& board, CardFaces& faces, const QPixmap& mark) {
    if (!board.gblGameInProgress) {
        return;
    }
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k != kNoCard) {
                faces.Draw(painter, k, QPoint(board.cards.GetCardX(k), board.cards.GetCardY(k)));
            }
        }
    }
    // Being in Selection is not enough: an entry whose user value 2 is not -1 gets no mark.
    for (const CardId k : board.Selection) {
        if (board.cards.GetUser2(k) == -1) {
            painter.drawPixmap(QPoint(board.cards.GetCardX(k) + kMarkOffsetX,
                                      board.cards.GetCardY(k) + kMarkOffsetY),
                               mark);
        }
    }
}

}  // namespace zandrel

#include "board/qt/board_painter.h"

#include <QPainter>

#include "board/board.h"
#include "board/card_library/qt/card_faces.h"
#include "board/qt/mark_picture.h"

namespace zandrel {

namespace {
// The rows under a card's rounded top corners, through which the card below shows.
constexpr int kCornerRoom = 6;
}  // namespace

void PaintBoard(QPainter& painter, const Board& board, CardFaces& faces, const QPixmap& mark) {
    if (!board.gblGameInProgress) {
        return;
    }
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                continue;
            }
            const QPoint at(board.cards.GetCardX(k), board.cards.GetCardY(k));
            // A card with another over it shows only its top strip and what the
            // upper card's rounded corners leave uncovered; copying just that part
            // keeps a full repaint near the cost of filling the window once.
            const CardId over = r < board.gblNumRows ? board.BoardGrid[c][r + 1] : kNoCard;
            const int overTop = over != kNoCard && board.cards.GetCardX(over) == at.x()
                                    ? board.cards.GetCardY(over)
                                    : at.y() + CardFaces::kLogicalSize.height();
            const int shown = overTop - at.y() + kCornerRoom;
            if (shown >= 0 && shown < CardFaces::kLogicalSize.height()) {
                faces.DrawUncovered(painter, k, at, shown);
            } else {
                faces.Draw(painter, k, at);
            }
        }
    }
    for (const CardId k : board.Selection) {
        if (board.cards.GetUser2(k) == -1) {
            painter.drawPixmap(QPoint(board.cards.GetCardX(k) + kMarkOffsetX,
                                      board.cards.GetCardY(k) + kMarkOffsetY),
                               mark);
        }
    }
}

}  // namespace zandrel

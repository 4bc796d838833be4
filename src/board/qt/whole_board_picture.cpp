/*
 * Redraws the whole table picture: it asks which areas the cards will hide, fills the background
 * around them, then paints the board on top.
 */
#include "board/qt/whole_board_picture.h"

#include <QImage>
#include <QPainter>

#include "board/board.h"
#include "board/qt/board_painter.h"
#include "board/qt/table_background.h"
#include "ui/table_transform.h"

namespace zandrel {

void PaintWholeBoard(QImage& canvas, QSize window, const TableTransform& transform,
                     const Board& board, CardFaces& faces, const QPixmap& mark) {
    QPainter painter(&canvas);
    const QTransform layout = transform.matrix();
    painter.setTransform(layout);
    const std::vector<QRect> covered = BoardOpaqueAreas(painter, board, faces);
    // The background gets the transform as an argument, so the painter's own is taken off
    // meanwhile.
    painter.resetTransform();
    FillTableBackground(painter, canvas, window, transform, covered);
    painter.setTransform(layout);
    PaintBoard(painter, board, faces, mark);
}

}  // namespace zandrel

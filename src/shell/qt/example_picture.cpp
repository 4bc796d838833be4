#include "shell/qt/example_picture.h"

#include <QPainter>

#include "board/qt/board_painter.h"
#include "board/qt/mark_picture.h"
#include "shell/example_board.h"

namespace zandrel {

QPixmap MakeExamplePicture(CardFaces& faces, QSize size, qreal devicePixelRatio) {
    QPixmap picture(size * devicePixelRatio);
    picture.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&picture);
    // The board's own background: black at the top to full blue at the bottom.
    QLinearGradient bands(0, 0, 0, size.height());
    bands.setColorAt(0, Qt::black);
    bands.setColorAt(1, QColor(0, 0, 255));
    painter.fillRect(QRect(QPoint(0, 0), size), bands);
    const Board board = ExampleBoard(size.width(), size.height(), kExampleRowOffset);
    PaintBoard(painter, board, faces, MakeMarkPicture(devicePixelRatio));
    return picture;
}

}  // namespace zandrel

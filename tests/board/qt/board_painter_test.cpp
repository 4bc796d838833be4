/*
 * Checks that PaintBoard gives, pixel for pixel, the picture of drawing the cards whole, one over
 * the other. The fixture deals a repeatable board with one marked card. Painted runs a paint
 * function on a pixmap the size of the window and returns the image, and the test compares the
 * images of two such runs. Both runs share the transform, background, faces and mark picture, so a
 * differing pixel points to how the board was laid down.
 */
#include "board/qt/board_painter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "board/card_library/qt/card_faces.h"
#include "board/deal.h"
#include "board/qt/mark_picture.h"
#include "common/random_source.h"
#include "ui/table_transform.h"

namespace zandrel {
namespace {

struct PaintCase {
    qreal devicePixelRatio;
    QSize window;  // the layout is 800 x 553, shown through the table's transform
};

void PrintTo(const PaintCase& c, std::ostream* out) {
    *out << c.window.width() << "x" << c.window.height() << " at ratio " << c.devicePixelRatio;
}

class BoardPainterTest : public ::testing::TestWithParam<PaintCase> {
  protected:
    static constexpr QSize kLayout{800, 553};

    BoardPainterTest() {
        board.gblClientWidth = kLayout.width();
        board.gblClientHeight = kLayout.height();
        CenterBoard(board, 33, 33, 35);
        // The fixed seed gives the same deal on every run, so a reported pixel can be found again.
        SeededRandom random(11);
        DealWholeBoard(board, random);
        board.gblGameInProgress = true;
        // A marked card is told by two things that must agree: its user value of -1 and its id in
        // Selection. Row 4 has further cards below it, so the mark is tested on a covered card.
        const CardId marked = board.BoardGrid[3][4];
        board.cards.SetUser2(marked, -1);
        board.Selection[0] = marked;
    }

    QImage Painted(const std::function<void(QPainter&)>& paint) const {
        // The pixmap is sized in device pixels: 1536 x 840 at ratio 1.25 makes 1920 x 1050.
        // Setting the ratio on it lets the painter work in window units.
        QPixmap window(GetParam().window * GetParam().devicePixelRatio);
        window.setDevicePixelRatio(GetParam().devicePixelRatio);
        window.fill(QColor(0, 0, 128));
        QPainter painter(&window);
        painter.setTransform(TableTransform(kLayout, GetParam().window).matrix());
        paint(painter);
        // The painter has to let go of the pixmap before its pixels are read.
        painter.end();
        return window.toImage();
    }

    Board board;
    CardFaces faces;
};

// Covered cards are copied only in part; what shows must be what the whole cards show.
TEST_P(BoardPainterTest, TheBoardLooksAsIfEveryCardWereDrawnWhole) {
    const QPixmap mark = MakeMarkPicture(GetParam().devicePixelRatio);
    const QImage painted =
        Painted([&](QPainter& painter) { PaintBoard(painter, board, faces, mark); });
    const QImage whole = Painted([&](QPainter& painter) {
        for (int c = 1; c <= board.gblNumCols; ++c) {
            // Rows are drawn downwards so that each card covers the one above it; the mark comes
            // last, on top of the cards.
            for (int r = 1; r <= board.gblNumRows; ++r) {
                const CardId k = board.BoardGrid[c][r];
                faces.Draw(painter, k, QPoint(board.cards.GetCardX(k), board.cards.GetCardY(k)));
            }
        }
        const CardId marked = board.Selection[0];
        painter.drawPixmap(QPoint(board.cards.GetCardX(marked) + kMarkOffsetX,
                                  board.cards.GetCardY(marked) + kMarkOffsetY),
                           mark);
    });
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) != whole.pixel(x, y)) {
                if (differing++ == 0) {
                    first = QPoint(x, y);
                }
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardPainterTest,
                         ::testing::Values(PaintCase{1.0, {800, 553}}, PaintCase{2.0, {800, 553}},
                                           PaintCase{1.25, {1536, 840}},
                                           PaintCase{2.0, {1920, 1040}},
                                           PaintCase{1.5, {1100, 761}}));

}  // namespace
}  // namespace zandrel

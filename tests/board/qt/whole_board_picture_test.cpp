/*
 * Compares the table that PaintWholeBoard lays straight into an image with the same table drawn
 * card by card through a QPainter, and demands equal pixels. The fixture deals a seeded board and
 * marks three cards; a test may change the board, then Laid() and PaintedWhole() both read that
 * same board and ExpectSamePixels compares the results. One test checks FillTableBackground alone,
 * with areas left out. The suite runs once for each pair of window size and pixel ratio given at
 * the end.
 */
#include "board/qt/whole_board_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <functional>
#include <vector>

#include "board/card_library/qt/card_faces.h"
#include "board/deal.h"
#include "board/qt/mark_picture.h"
#include "board/qt/table_background.h"
#include "common/random_source.h"
#include "ui/table_transform.h"

namespace zandrel {
namespace {

// The size the board is laid out in. Transform() maps it to the window of the case, so card
// positions in the model do not change between cases.
constexpr QSize kWholeBoardLayout{800, 577};

struct WholeBoardCase {
    qreal devicePixelRatio;
    QSize window;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WholeBoardCase. A failing case then reads "1536x840 at ratio 1.25".
void PrintTo(const WholeBoardCase& c, std::ostream* out) {
    *out << c.window.width() << "x" << c.window.height() << " at ratio " << c.devicePixelRatio;
}

// Scans row by row, so the answer is the leftmost difference in the topmost differing row; (-1,
// -1) means none. It reads b at a's coordinates, so the sizes must be compared first.
QPoint FirstDifferentPixel(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

class WholeBoardPictureTest : public ::testing::TestWithParam<WholeBoardCase> {
  protected:
    WholeBoardPictureTest() {
        board_.gblClientWidth = kWholeBoardLayout.width();
        board_.gblClientHeight = kWholeBoardLayout.height();
        CenterBoard(board_, 33, 33, 35);
        SeededRandom random(5);
        DealWholeBoard(board_, random);
        board_.gblGameInProgress = true;
        // Marks row 6 of columns 2, 3 and 4. A mark needs both halves: the card in a Selection
        // slot and -1 in its User2, which PaintedWhole() tests.
        for (int slot = 0; slot < 3; ++slot) {
            const CardId k = board_.BoardGrid[slot + 2][6];
            board_.cards.SetUser2(k, -1);
            board_.Selection[slot] = k;
        }
    }

    TableTransform Transform() const {
        return TableTransform(kWholeBoardLayout, GetParam().window);
    }

    QImage Canvas() const {
        // Device pixels: 1536x840 at 1.25 gives 1920x1050. PaintedWhole() uses the same product,
        // so fractional sizes round alike.
        QImage canvas(GetParam().window * GetParam().devicePixelRatio, QImage::Format_RGB32);
        canvas.setDevicePixelRatio(GetParam().devicePixelRatio);
        canvas.fill(QColor(200, 30, 90));
        return canvas;
    }

    // The table as the painter draws it on a pixmap: the background, then every
    // card whole in order, then the marks.
    QImage PaintedWhole() const {
        QPixmap window(GetParam().window * GetParam().devicePixelRatio);
        window.setDevicePixelRatio(GetParam().devicePixelRatio);
        // The same colour as in Canvas(), so a pixel that only one of the two ways leaves
        // unpainted shows up as a difference.
        window.fill(QColor(200, 30, 90));
        QPainter painter(&window);
        PaintTableBackground(painter, GetParam().window, Transform());
        if (board_.gblGameInProgress) {
            // Set only after the background, which is given the transform as an argument; from
            // here on coordinates are those of the layout.
            painter.setTransform(Transform().matrix());
            for (int c = 1; c <= board_.gblNumCols; ++c) {
                for (int r = 1; r <= board_.gblNumRows; ++r) {
                    const CardId k = board_.BoardGrid[c][r];
                    faces_.Draw(painter, k,
                                QPoint(board_.cards.GetCardX(k), board_.cards.GetCardY(k)));
                }
            }
            for (const CardId k : board_.Selection) {
                if (board_.cards.GetUser2(k) != -1) {
                    continue;
                }
                painter.drawPixmap(QPoint(board_.cards.GetCardX(k) + kMarkOffsetX,
                                          board_.cards.GetCardY(k) + kMarkOffsetY),
                                   Mark());
            }
        }
        // The painter must let go of the pixmap before its pixels are read. The conversion gives
        // both images one format.
        painter.end();
        return window.toImage().convertToFormat(QImage::Format_RGB32);
    }

    QImage Laid() {
        QImage canvas = Canvas();
        PaintWholeBoard(canvas, GetParam().window, Transform(), board_, faces_, Mark());
        return canvas;
    }

    QPixmap Mark() const {
        return MakeMarkPicture(GetParam().devicePixelRatio * Transform().scale());
    }

    void ExpectSamePixels(const QImage& laid, const QImage& painted) const {
        ASSERT_EQ(laid.size(), painted.size());
        const QPoint first = FirstDifferentPixel(laid, painted);
        EXPECT_EQ(first, QPoint(-1, -1)) << "first at " << first.x() << "," << first.y();
    }

    Board board_;
    // Mutable so that the const PaintedWhole() can draw with it.
    mutable CardFaces faces_;
};

TEST_P(WholeBoardPictureTest, ADealtBoardIsThePainterDrawingEveryCardWholeOverTheBackground) {
    ExpectSamePixels(Laid(), PaintedWhole());
}

// Columns of different lengths, a gap in a column, an empty column.
TEST_P(WholeBoardPictureTest, ABoardWithGapsIsThePainterDrawingEveryCardWhole) {
    // Column 2 loses its bottom card, which leaves its marked card in row 6 with nothing below it;
    // column 5 gets a hole between cards.
    board_.BoardGrid[2][7] = kNoCard;
    board_.BoardGrid[5][3] = kNoCard;
    for (int r = 1; r <= board_.gblNumRows; ++r) {
        board_.BoardGrid[8][r] = kNoCard;
    }
    ExpectSamePixels(Laid(), PaintedWhole());
}

TEST_P(WholeBoardPictureTest, WithNoGameOnlyTheBackgroundIsLaid) {
    // The grid and the marks stay filled, so this flag alone must keep them out of the picture.
    board_.gblGameInProgress = false;
    const QImage laid = Laid();
    ExpectSamePixels(laid, PaintedWhole());
}

// What the caller covers is left as it was, to the pixel; the rest is the background.
TEST_P(WholeBoardPictureTest, TheBackgroundLeavesOutTheAreasItIsToldOf) {
    const QImage before = Canvas();
    QImage canvas = before;
    const QRect whole = canvas.rect();
    // Areas in device pixels: two opposite corners, and two in the middle that overlap by 20
    // columns and 30 rows.
    const std::vector<QRect> leftOut{QRect(0, 0, 5, 3), QRect(whole.width() / 3, 10, 40, 300),
                                     QRect(whole.width() / 3 + 20, 200, 60, 30),
                                     QRect(whole.width() - 7, whole.height() - 9, 7, 9)};
    {
        // The inner block ends the painter before the canvas is read. Painting detaches canvas
        // from the shared image data, so before keeps its pixels.
        QPainter painter(&canvas);
        FillTableBackground(painter, canvas, GetParam().window, Transform(), leftOut);
    }
    board_.gblGameInProgress = false;
    const QImage background = PaintedWhole();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const bool out = std::any_of(leftOut.begin(), leftOut.end(),
                                         [&](const QRect& area) { return area.contains(x, y); });
            ASSERT_EQ(canvas.pixel(x, y), (out ? before : background).pixel(x, y))
                << "at " << x << "," << y << (out ? " (left out)" : "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WholeBoardPictureTest,
    ::testing::Values(WholeBoardCase{1.0, {800, 577}}, WholeBoardCase{2.0, {800, 577}},
                      WholeBoardCase{1.25, {1536, 840}}, WholeBoardCase{1.5, {1100, 761}},
                      WholeBoardCase{2.0, {1920, 1080}}, WholeBoardCase{1.0, {3840, 2160}},
                      WholeBoardCase{1.0, {1000, 1300}}));

}  // namespace
}  // namespace zandrel

/*
 * Grows the main window by several factors and checks that the board, its controls, mouse clicks
 * and the keyboard frame all follow one transform. Places are held in layout coordinates, those of
 * the unscaled table; the transform turns them into window coordinates, or into device pixels
 * where a painted image is read. The sized tests load first, then call Grow(), and only then ask
 * for the transform, which belongs to the surface's present size. The last tests cover full screen
 * and the window's place kept between starts.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <algorithm>

#include "app/main_window.h"
#include "app/main_window_fixture.h"
#include "app/window_settings.h"
#include "board/board.h"
#include "board/card_library/qt/card_faces.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/panel_3d.h"
#include "ui/scaled_controls.h"

namespace zandrel::testing {
namespace {

// A window grown from the size it opens at, across and down.
struct Growth {
    // Factors on the opened size: 2.2 and 1.3 make the window 2.2 times as wide and 1.3 times as
    // tall.
    double across;
    double down;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Growth;
// it names the size in a failure's output.
void PrintTo(const Growth& growth, std::ostream* out) {
    *out << growth.across << " across, " << growth.down << " down";
}

class ScaledTableTest : public MainWindowTest, public ::testing::WithParamInterface<Growth> {
  protected:
    // The factors apply to the size at the moment of the call, so a second call would grow the
    // window again. Fractions are cut off: 801 pixels at 1.5 become 1201. The rounds of events let
    // the resize, and what it posts in turn, take effect before anything is checked.
    void Grow() {
        const QSize opened = window->size();
        window->resize(static_cast<int>(opened.width() * GetParam().across),
                       static_cast<int>(opened.height() * GetParam().down));
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    const TableTransform& Transform() { return window->surface().transform(); }
};

TEST_P(ScaledTableTest, TheTableKeepsItsShapeAndFillsTheWindowAcrossOrDown) {
    LoadWithSound(false);
    Grow();
    const BoardSurface& surface = window->surface();
    const QSize layout = surface.layoutSize();
    const double across = static_cast<double>(surface.width()) / layout.width();
    const double down = static_cast<double>(surface.height()) / layout.height();
    // The smaller ratio wins, so that the whole table fits: a surface 2 times the layout's width
    // and 1.5 times its height gives a scale of 1.5, with the spare width left at the sides.
    EXPECT_DOUBLE_EQ(Transform().scale(), std::min(across, down));
    const QRect shown = Transform().LayoutArea();
    EXPECT_TRUE(shown.width() == surface.width() || shown.height() == surface.height());
    // One pixel of slack, because an odd remainder cannot be split evenly and QRect::center()
    // rounds to whole pixels.
    EXPECT_LE(std::abs(shown.center().x() - surface.rect().center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - surface.rect().center().y()), 1);
}

TEST_P(ScaledTableTest, TheControlsOnTheTableScaleWithTheBoard) {
    LoadWithSound(false);
    // Taken before the window grows, as the base the scaled font is measured against.
    const QFont handFont = Find<Panel3D>("lblHand(0)")->font();
    Grow();
    for (const char* name : {"c_Title", "Panel3D1", "lblHand(0)", "lblHand(8)", "lblTimer"}) {
        const QWidget& control = *Find<QWidget>(name);
        EXPECT_EQ(control.geometry(),
                  Transform().ToWindow(ScaledControls::LayoutGeometryOf(control)))
            << name;
    }
    const QWidget& status = *Find<QWidget>("Panel3D1");
    // The bar ends with the table, which is short of the surface's lower edge when there is spare
    // height.
    EXPECT_EQ(status.geometry().bottom(), Transform().LayoutArea().bottom());
    // Inside the toolbar the buttons keep their places along it.
    const QWidget& help = *Find<QWidget>("Command3D2(5)");
    // A child's geometry is relative to its parent, and the toolbar has already been moved with
    // the table, so the shift that centres the table must not be added again here.
    EXPECT_EQ(help.geometry(), Transform().ScaledInParent(ScaledControls::LayoutGeometryOf(help)));
    EXPECT_NEAR(Find<Panel3D>("lblHand(0)")->font().pointSizeF(),
                handFont.pointSizeF() * Transform().scale(), 0.01);
    // A box Qt sized to its words keeps room for them at the larger size.
    const QWidget& sound = *Find<QWidget>("chkSound");
    EXPECT_GE(sound.width(), sound.sizeHint().width());
}

TEST_P(ScaledTableTest, EveryCardIsDrawnSharpForTheSizeItIsShownAt) {
    LoadWithSound(false);
    Grow();
    const Board& board = window->board();
    const QImage shown = window->surface().canvas();
    const qreal ratio = window->surface().PictureRatio();
    CardFaces faces;
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        // The comparison needs a card that no other card covers.
        const CardId bottom = board.BoardGrid[c][7];
        const QImage face = faces.Face(bottom, ratio).toImage();
        // Only the corner of this rectangle is used; the size comes from the face, which is
        // already in device pixels.
        const QRect at = Transform().ToDevice(
            QRect(board.cards.GetCardX(bottom), board.cards.GetCardY(bottom), 1, 1),
            shown.devicePixelRatio());
        if (!shown.rect().contains(QRect(at.topLeft(), face.size()))) {
            continue;  // a screen too narrow for the board, at the scale of a tiny one
        }
        // Compared pixel for pixel over the face's middle, where the picture lies.
        int differing = 0;
        // Every third pixel is sampled: a face 80 by 90 pixels is read from x 20 to 59 and from y
        // 30 to 57.
        for (int y = face.height() / 3; y < 2 * face.height() / 3; y += 3) {
            for (int x = face.width() / 4; x < 3 * face.width() / 4; x += 3) {
                const QColor a = shown.pixelColor(at.topLeft() + QPoint(x, y));
                const QColor b = face.pixelColor(x, y);
                // Counts a pixel when its worst channel is off by 3 or more; a difference of 2
                // passes as rounding.
                differing += std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                       std::abs(a.blue() - b.blue())}) > 2;
            }
        }
        EXPECT_EQ(differing, 0) << "column " << c;
    }
}

TEST_P(ScaledTableTest, AClickOnAScaledCardMarksThatCard) {
    LoadBoard("9H 9S 2C 5D KH\n4C 7D 8S JH QC", false);
    Grow();
    const CardId card = CardFromText("5D");
    LeftClick(card);
    const Board& board = window->board();
    ASSERT_EQ(board.gblSelectedCount, 1);
    // A marked card is recorded in several places that must agree: the count, the selection slot
    // that leads back to the card, and the card's own User2 value of -1.
    EXPECT_EQ(board.Selection[board.gblSelectionSlot[card]], card);
    EXPECT_EQ(board.cards.GetUser2(card), -1);
}

TEST_P(ScaledTableTest, TheKeyboardFrameIsDrawnAndReadOnTheCardItShows) {
    LoadBoard("9H 9S 2C 5D KH\n4C 7D 8S JH QC", false);
    Grow();
    BoardSurface& surface = window->surface();
    // On to a column the window shows: on a tiny screen the outer ones lie past its edges.
    for (int column = 1; column <= 8; ++column) {
        // Each press moves the frame on, and the loop stops at the first card that lies wholly
        // inside the surface.
        QTest::keyClick(&surface, Qt::Key_Right);
        ASSERT_TRUE(surface.focusedCard().has_value());
        if (surface.rect().contains(Transform().ToWindow(surface.focusedCard()->area))) {
            break;
        }
    }
    const FocusedCard framed = *surface.focusedCard();
    const CardArea area = VisibleCardArea(window->board(), framed.card);
    EXPECT_EQ(framed.area, QRect(area.x, area.y, area.width, area.height));

    const QRect onWindow = Transform().ToWindow(framed.area);
    QAccessibleInterface* cell = surface.FocusedCardItem();
    ASSERT_NE(cell, nullptr);
    // Accessibility rectangles are in screen coordinates: the corner is mapped to the screen,
    // while the size is the scaled one as it stands.
    EXPECT_EQ(cell->rect(), QRect(surface.mapToGlobal(onWindow.topLeft()), onWindow.size()));

    // The frame's bright line runs down the card's left edge, 1.5 layout pixels in.
    const QImage painted = surface.grab().toImage();
    const qreal dpr = painted.devicePixelRatio();
    const QRect device = Transform().ToDevice(framed.area, dpr);
    // At scale 2 and a pixel ratio of 1 this reads 3 pixels in from the left edge, halfway down
    // and so clear of the corners.
    const QPoint edge(device.left() + static_cast<int>(1.5 * Transform().scale() * dpr),
                      device.center().y());
    const QColor line = painted.pixelColor(edge);
    EXPECT_GT(line.blue(), 180) << line.name().toStdString();
    EXPECT_GT(line.green(), 150) << line.name().toStdString();
    EXPECT_LT(line.red(), 90) << line.name().toStdString();
}

using WindowStateTest = MainWindowTest;

TEST_F(WindowStateTest, F11GoesFullScreenAndEscapeComesBack) {
    LoadWithSound(false);
    QAction& fullScreen = *Find<QAction>("MenuViewFullScreen");
    EXPECT_EQ(fullScreen.shortcut(), QKeySequence(Qt::Key_F11));
    fullScreen.trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(fullScreen.isChecked());
    // Leaving by Escape does not go through the action, so its check mark has to follow the
    // window's state.
    QTest::keyClick(&window->surface(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(fullScreen.isChecked());
}

// The next start opens where the player left the window; the first where it was designed to.
TEST_F(WindowStateTest, TheLastSizeAndPlaceComeBackAtTheNextStart) {
    LoadWithSound(false);
    const QRect opened = window->geometry();
    EXPECT_FALSE(QFile::exists(folder.path() + "/window.ini"));
    // Both the place and the size differ from the opening ones, so a window that merely opened as
    // designed would not pass.
    const QRect left(opened.topLeft() + QPoint(7, 5), opened.size() + QSize(150, 90));
    window->setGeometry(left);
    QCoreApplication::processEvents();
    window->close();
    ASSERT_TRUE(QFile::exists(folder.path() + "/window.ini"));

    MainWindow next(MainWindowServices{effects, random, folder.path() + "/", folder.path() + "/",
                                       [] {}, desktop, folder.path() + "/zandrel"});
    // The second window is never loaded; the stored place is applied to it directly.
    ASSERT_TRUE(WindowSettings(folder.path() + "/").Restore(next));
    EXPECT_EQ(next.geometry().size(), left.size());
    // Kept as the frame's place: the window inside it lies a frame's height off at most.
    EXPECT_LE((next.geometry().topLeft() - left.topLeft()).manhattanLength(), 40);
}

// Covers the opened size, even growth, growth mostly across, growth mostly down, and factors that
// give fractional scales.
INSTANTIATE_TEST_SUITE_P(Sizes, ScaledTableTest,
                         ::testing::Values(Growth{1.0, 1.0}, Growth{1.5, 1.5}, Growth{2.0, 2.0},
                                           Growth{2.2, 1.3}, Growth{1.1, 1.9}, Growth{1.37, 1.61}));

}  // namespace
}  // namespace zandrel::testing

/*
 * Loads the main window on the platform's primary screen and checks by geometry that nothing is
 * cut off or lies off the screen. The helpers bring each widget and card into global coordinates,
 * so that they can be compared with the screen's available area and with each other. The one test
 * goes from the frame and toolbar to the status bar and hand panels, and ends with the cards,
 * which must fit into the strip the other controls leave free.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

#include "app/main_window_fixture.h"
#include "board/qt/board_surface.h"
#include "ui/panel_3d.h"

// Run once for each screen of the table in tests/CMakeLists.txt: the offscreen
// platform is given that one screen, with window frames.
namespace zandrel::testing {
namespace {

class ScreenFitTest : public MainWindowTest {
  protected:
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A widget's own position is relative to its parent, so its top left corner is mapped to
    // global coordinates; the size needs no mapping.
    QRect OnScreen(const QWidget& widget) const {
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }

    QRect CardOnScreen(int column, int row) const {
        const Board& board = window->board();
        // Cell positions count from the top left corner of the board surface, not of the window.
        const QRect cell(board.CellX(column), board.CellY(row), board.gblCardWidth,
                         board.gblCardHeight);
        return cell.translated(window->surface().mapToGlobal(QPoint(0, 0)));
    }

    // On the screen and not cut off by the control it lies in.
    void ExpectWholeOnScreen(const QWidget& widget, const char* what) {
        ExpectOnScreen(OnScreen(widget), what);
        // The visible region is clipped by the parents and is empty for a hidden widget, so a
        // control that is not shown fails here too.
        EXPECT_EQ(widget.visibleRegion().boundingRect(), widget.rect())
            << what << " " << widget.objectName().toStdString() << " is cut off";
    }

    void ExpectOnScreen(const QRect& part, const char* what) {
        EXPECT_TRUE(Available().contains(part))
            << what << " at " << part.x() << "," << part.y() << " " << part.width() << "x"
            << part.height() << " leaves the screen's area " << Available().width() << "x"
            << Available().height();
    }
};

TEST_F(ScreenFitTest, TheWholeWindowAndEveryCardLieOnTheScreen) {
    LoadWithSound(false);
    const QScreen& screen = *QGuiApplication::primaryScreen();
    // The same test runs on several screens, so each failure names the one it ran on.
    SCOPED_TRACE(QString("screen %1x%2 at scale %3")
                     .arg(screen.size().width())
                     .arg(screen.size().height())
                     .arg(screen.devicePixelRatio())
                     .toStdString());

    // The frame geometry includes the title bar and borders, which the window's plain geometry
    // leaves out.
    ExpectOnScreen(window->frameGeometry(), "the frame");
    ExpectOnScreen(OnScreen(*window->menuBar()), "the menu bar");
    for (int i = 0; i < 8; ++i) {
        const QString name = QString("Command3D2(%1)").arg(i);
        ExpectWholeOnScreen(*Find<QWidget>(name.toUtf8().constData()), "a toolbar button");
    }
    const Panel3D& status = *Find<Panel3D>("Panel3D1");
    ExpectWholeOnScreen(status, "the status bar");
    ExpectWholeOnScreen(*Find<Panel3D>("c_score"), "the game score");

    // Starts at the status bar and sinks to the top of the highest hand panel, the lower limit for
    // the cards below.
    int handTop = OnScreen(status).top();
    for (int k = 0; k < 9; ++k) {
        const QString name = QString("lblHand(%1)").arg(k);
        const Panel3D& panel = *Find<Panel3D>(name.toUtf8().constData());
        const QRect hand = OnScreen(panel);
        ExpectWholeOnScreen(panel, "a hand panel");
        EXPECT_LE(hand.bottom(), OnScreen(status).top()) << "a hand panel covers the status bar";
        handTop = std::min(handTop, hand.top());
    }

    const Board& board = window->board();
    const int toolbarBottom = OnScreen(*Find<Panel3D>("c_Title")).bottom();
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const QRect card = CardOnScreen(c, r);
            ExpectOnScreen(card, "a card");
            // The bottom of a QRect is its last row inside, so a card may start on the very next
            // row.
            EXPECT_GT(card.top(), toolbarBottom) << "column " << c << " row " << r;
            EXPECT_LT(card.bottom(), handTop) << "column " << c << " row " << r;
        }
    }
}

}  // namespace
}  // namespace zandrel::testing

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "players/qt/player_list_window.h"
#include "shell/qt/about_window.h"
#include "support/qt/run_modal.h"

// Run by run_under_weston.sh inside a headless Wayland compositor, with no X.
namespace zandrel::testing {
namespace {

class WaylandBoardTest : public MainWindowTest {};

// The compositor has no seat, so no window is ever activated: the player is chosen
// as soon as the list is up.
bool ChooseTheOnlyPlayer() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* list = qobject_cast<frmPlayerList*>(top);
        if (list != nullptr && list->isVisible()) {
            list->findChild<QListWidget*>("lstNames")->setCurrentRow(0);
            list->ChoosePlayer();
            return true;
        }
    }
    return false;
}

TEST_F(WaylandBoardTest, TheStartUpReachesADealtBoardOnANativeWaylandWindow) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    WriteRosterOfOne(false, false, true);
    bool loaded = false;
    RunModal([&] { loaded = window->Load(); }, ChooseTheOnlyPlayer);
    ASSERT_TRUE(loaded);

    const Board& board = window->board();
    EXPECT_EQ(window->player().gblPlayerName, kPlayerName);
    EXPECT_TRUE(board.gblGameInProgress);
    EXPECT_EQ(board.gblCardsOnBoard, 56);
    EXPECT_TRUE(window->isVisible());
}

// Qt's own window decoration on Wayland draws a maximise button on every window,
// whatever its flags: asked as that button asks, a dialog of fixed size stays as laid out.
TEST_F(WaylandBoardTest, AFixedDialogAskedToMaximiseByItsDecorationKeepsItsSize) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    WriteRosterOfOne(false, false, true);
    RunModal([&] { window->Load(); }, ChooseTheOnlyPlayer);
    QSize laidOut;
    QSize afterwards;
    Qt::WindowStates state = Qt::WindowMaximized;
    QSize held;
    RunModal([&] { Find<QAction>("MenuHelpAbout")->trigger(); },
             [&] {
                 auto* about = static_cast<frmAbout*>(ShownWindow("frmAbout"));
                 if (about == nullptr) {
                     return false;
                 }
                 laidOut = about->size();
                 about->windowHandle()->setWindowStates(Qt::WindowMaximized);
                 // The compositor answers the request, and then its taking back.
                 for (int i = 0; i < 500 && !(about->windowState() == Qt::WindowNoState &&
                                              about->windowHandle()->maximumSize() == laidOut);
                      ++i) {
                     QTest::qWait(10);
                 }
                 afterwards = about->size();
                 state = about->windowState();
                 held = about->windowHandle()->maximumSize();
                 // With no seat the window is never activated, which readies its button.
                 about->Activate();
                 about->findChild<QAbstractButton*>("btnOk")->click();
                 return true;
             });
    ASSERT_TRUE(laidOut.isValid()) << "the window never came in";
    EXPECT_EQ(afterwards, laidOut);
    EXPECT_EQ(state, Qt::WindowNoState);
    EXPECT_EQ(held, laidOut) << "no longer held to its size";
}

}  // namespace
}  // namespace zandrel::testing

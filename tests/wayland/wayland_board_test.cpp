#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QTimer>

#include "app/main_window_fixture.h"
#include "players/qt/player_list_window.h"
#include "support/qt/run_modal.h"

// Run by run_under_weston.sh inside a headless Wayland compositor, with no X.
namespace zandrel::testing {
namespace {

class WaylandBoardTest : public MainWindowTest {};

TEST_F(WaylandBoardTest, TheStartUpReachesADealtBoardOnANativeWaylandWindow) {
    ASSERT_EQ(QGuiApplication::platformName(), "wayland");
    WriteRosterOfOne(false, false, true);
    // The compositor has no seat, so no window is ever activated: the player
    // is chosen as soon as the list is up.
    bool loaded = false;
    RunModal([&] { loaded = window->Load(); },
             [] {
                 for (QWidget* top : QApplication::topLevelWidgets()) {
                     auto* list = qobject_cast<frmPlayerList*>(top);
                     if (list != nullptr && list->isVisible()) {
                         list->findChild<QListWidget*>("lstNames")->setCurrentRow(0);
                         list->ChoosePlayer();
                         return true;
                     }
                 }
                 return false;
             });
    ASSERT_TRUE(loaded);

    const Board& board = window->board();
    EXPECT_EQ(window->player().gblPlayerName, kPlayerName);
    EXPECT_TRUE(board.gblGameInProgress);
    EXPECT_EQ(board.gblCardsOnBoard, 56);
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace zandrel::testing

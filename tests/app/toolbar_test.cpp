#include "app/toolbar.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "app/game_menus.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"
#include "ui/twips.h"

namespace zandrel {
namespace {

class ToolbarTest : public ::testing::Test {
  protected:
    ToolbarTest() {
        window.resize(900, 600);
        toolbar.LayOut(PixelsToTwips(window.width()));
        toolbar.ShowButtonsOneByOne([] {});
        window.show();
    }

    // A pointer moved with no button held, as a hover is.
    static void Hover(QWidget& widget, QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &move);
    }

    QWidget window;
    QMenuBar bar{&window};
    GameMenus menus{bar};
    bool inGame = true;
    Toolbar toolbar{window, menus, [this] { return inGame; }};
};

// An ordinary hover over a button shows its caption; moving on over the strip
// takes it away.
TEST_F(ToolbarTest, AHoverShowsTheButtonsCaptionUntilThePointerMovesOn) {
    Hover(*toolbar.Command3D2[4], QPoint(5, 5));
    EXPECT_TRUE(toolbar.pnlToolbarCaption->isVisible());
    EXPECT_EQ(toolbar.pnlToolbarCaption->caption(), " Hint ");

    Hover(*toolbar.Command3D2[6], QPoint(5, 5));
    EXPECT_EQ(toolbar.pnlToolbarCaption->caption(), " Restart Game");

    Hover(*toolbar.c_Title, QPoint(2, 2));
    EXPECT_FALSE(toolbar.pnlToolbarCaption->isVisible());
}

// Each button is one more way in to its menu item's command: a click triggers the
// item's own action, and the button is on exactly while the item is.
struct BoundButton {
    int index;
    QAction* GameMenus::*command;
};

class ToolbarButtonTest : public ToolbarTest, public ::testing::WithParamInterface<BoundButton> {
  protected:
    QAction& Command() { return *(menus.*GetParam().command); }
    Button3D& Button() { return *toolbar.Command3D2[GetParam().index]; }
};

TEST_P(ToolbarButtonTest, AClickTriggersTheMenuItemsAction) {
    QSignalSpy triggered(&Command(), &QAction::triggered);
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
}

TEST_P(ToolbarButtonTest, TheButtonFollowsItsActionOffAndOn) {
    Command().setEnabled(false);
    EXPECT_FALSE(Button().isEnabled());
    QSignalSpy triggered(&Command(), &QAction::triggered);
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 0) << "an off button runs nothing";
    Command().setEnabled(true);
    EXPECT_TRUE(Button().isEnabled());
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ToolbarButtonTest,
                         ::testing::Values(BoundButton{0, &GameMenus::MenuViewTopTenScores},
                                           BoundButton{1, &GameMenus::MenuViewPlayerList},
                                           BoundButton{2, &GameMenus::MenuFileUndo},
                                           BoundButton{3, &GameMenus::MenuViewGameStats},
                                           BoundButton{4, &GameMenus::MenuViewHint},
                                           BoundButton{5, &GameMenus::MenuHelpContents},
                                           BoundButton{7, &GameMenus::MenuFilePauseGame}),
                         [](const auto& info) { return std::to_string(info.param.index); });

// Button 6 restarts a game on the board and starts one otherwise, and stays on
// when Restart Game is off after a game.
TEST_F(ToolbarTest, ButtonSixRestartsDuringAGameAndStartsANewOneAfter) {
    QSignalSpy restarts(menus.MenuFileRestart, &QAction::triggered);
    QSignalSpy newGames(menus.MenuFileNewGame, &QAction::triggered);
    QTest::mouseClick(toolbar.Command3D2[6], Qt::LeftButton);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(newGames.count(), 0);

    inGame = false;
    menus.MenuFileRestart->setEnabled(false);
    EXPECT_TRUE(toolbar.Command3D2[6]->isEnabled());
    QTest::mouseClick(toolbar.Command3D2[6], Qt::LeftButton);
    EXPECT_EQ(restarts.count(), 1);
    EXPECT_EQ(newGames.count(), 1);
}

// The command a click runs may open a window; the caption is gone before it.
TEST_F(ToolbarTest, AClickHidesTheCaptionBeforeTheCommandRuns) {
    Hover(*toolbar.Command3D2[4], QPoint(5, 5));
    bool captionShownDuringCommand = true;
    QObject::connect(menus.MenuViewHint, &QAction::triggered,
                     [&] { captionShownDuringCommand = toolbar.pnlToolbarCaption->isVisible(); });
    QTest::mouseClick(toolbar.Command3D2[4], Qt::LeftButton);
    EXPECT_FALSE(captionShownDuringCommand);
}

}  // namespace
}  // namespace zandrel

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "app/main_window_fixture.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/button_3d.h"

namespace zandrel::testing {
namespace {

// The two nines at the foot of columns 1 and 2 and the lone nine of column 3
// make a pair that closes column 3.
constexpr std::string_view kNinesBoard =
    "2C 3D .  KS 7C 8D JH QS\n"
    "9H 9S 9D KC 2D 3H 5C 6D";

// A menu item's own action, as the menu holds it.
QAction* MenuItemNamed(QMenu& menu, const char* name) {
    for (QAction* item : menu.actions()) {
        if (item->objectName() == name) {
            return item;
        }
    }
    return nullptr;
}

struct ShortcutCase {
    const char* item;
    const char* menu;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class CommandShortcutTest : public MainWindowTest,
                            public ::testing::WithParamInterface<ShortcutCase> {};

// The shortcut is the menu item's: pressed on the board, it triggers the very
// action the menu shows, and the command runs once.
TEST_P(CommandShortcutTest, TheShortcutTriggersTheMenuItemsAction) {
    LoadBoard(
        "2C 7H KD 4S 9C QH 5D 8S\n"
        "9H 9S 3D JC 6H AS 10D 2H");
    QAction* item = MenuItemNamed(*Find<QMenu>(GetParam().menu), GetParam().item);
    ASSERT_NE(item, nullptr);
    QSignalSpy triggered(item, &QAction::triggered);
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(&window->surface(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(triggered.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Items, CommandShortcutTest,
    ::testing::Values(ShortcutCase{"MenuViewHint", "MenuView", Qt::Key_H, Qt::ControlModifier},
                      ShortcutCase{"MenuFileUndo", "MenuGame", Qt::Key_Z, Qt::ControlModifier},
                      ShortcutCase{"MenuFileRefreshScreen", "MenuGame", Qt::Key_F12,
                                   Qt::NoModifier}),
    [](const auto& info) { return std::string(info.param.item); });

// The hint by its shortcut and by its toolbar button is the hint of the menu:
// the same message, the same nine seconds.
TEST_F(MainWindowTest, HintByShortcutAndByButtonIsTheMenusHint) {
    LoadBoard(
        "2C 7H KD 4S 9C QH 5D 8S\n"
        "9H 9S 3D JC 6H AS 10D 2H");
    Find<QAction>("MenuViewHint")->trigger();
    const auto byMenu = effects.Messages();
    ASSERT_EQ(byMenu.size(), 1u);
    const auto secondsByMenu = window->tally().gblElapsedSeconds;

    effects.Clear();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(&window->surface(), Qt::Key_H, Qt::ControlModifier);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, byMenu[0].text);
    EXPECT_EQ(window->tally().gblElapsedSeconds, 2 * secondsByMenu);

    effects.Clear();
    QTest::mouseClick(Find<Button3D>("Command3D2(4)"), Qt::LeftButton);
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, byMenu[0].text);
    EXPECT_EQ(window->tally().gblElapsedSeconds, 3 * secondsByMenu);
}

// Undo's button is on from a play until it is taken back, with the menu item.
TEST_F(MainWindowTest, UndoButtonFollowsThePlayAndItsTakingBack) {
    LoadBoard(kNinesBoard);
    auto* button = Find<Button3D>("Command3D2(2)");
    LeftClick(CardFromText("9S"));
    LeftClick(CardFromText("9D"));
    RightClick();
    ASSERT_TRUE(Find<QAction>("MenuFileUndo")->isEnabled());
    EXPECT_TRUE(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(window->board().gblColsLeft, 8) << "the button took the play back";
    EXPECT_FALSE(Find<QAction>("MenuFileUndo")->isEnabled());
    EXPECT_FALSE(button->isEnabled());
}

}  // namespace
}  // namespace zandrel::testing

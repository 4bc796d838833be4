#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <algorithm>

#include "app/main_window_fixture.h"
#include "support/board_text.h"

namespace zandrel::testing {
namespace {

// The buttons a player can reach in `window`, in the order Tab takes the focus
// through them.
std::vector<std::string> ButtonsByTab(QWidget& window) {
    std::vector<std::string> order;
    QWidget* at = &window;
    do {
        at = at->nextInFocusChain();
        auto* button = qobject_cast<QAbstractButton*>(at);
        if (button != nullptr && button->window() == &window && button->isVisible() &&
            button->isEnabled() && (button->focusPolicy() & Qt::TabFocus)) {
            order.push_back(button->objectName().toStdString());
        }
    } while (at != &window && order.size() < 50);
    return order;
}

// The same buttons as the eye reads them: row by row, left to right.
std::vector<std::string> ButtonsByPlace(QWidget& window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->window() == &window && button->isVisible() && button->isEnabled() &&
            (button->focusPolicy() & Qt::TabFocus)) {
            buttons.push_back(button);
        }
    }
    std::sort(buttons.begin(), buttons.end(), [&](QAbstractButton* a, QAbstractButton* b) {
        const QPoint pa = a->mapTo(&window, QPoint(0, 0));
        const QPoint pb = b->mapTo(&window, QPoint(0, 0));
        return std::abs(pa.y() - pb.y()) > a->height() / 2 ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::vector<std::string> names;
    for (QAbstractButton* button : buttons) {
        names.push_back(button->objectName().toStdString());
    }
    return names;
}

struct DialogCase {
    const char* command;  // the menu item that opens it
    const char* closeButton;
};

class DialogTabOrderTest : public MainWindowTest,
                           public ::testing::WithParamInterface<DialogCase> {};

TEST_P(DialogTabOrderTest, TabGoesThroughTheButtonsAsTheyAreRead) {
    LoadWithSound(false);
    std::vector<std::string> byTab;
    std::vector<std::string> byPlace;
    std::string title;
    WhenModalShows([&](QWidget& dialog) {
        byTab = ButtonsByTab(dialog);
        byPlace = ButtonsByPlace(dialog);
        // As a screen reader names it.
        title =
            QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name).toStdString();
        dialog.findChild<QAbstractButton*>(GetParam().closeButton)->click();
    });
    Find<QAction>(GetParam().command)->trigger();
    EXPECT_FALSE(title.empty()) << "every window is named";
    EXPECT_FALSE(byPlace.empty());
    // The cycle may start anywhere; from the first button by place it reads in order.
    auto first = std::find(byTab.begin(), byTab.end(), byPlace.front());
    ASSERT_NE(first, byTab.end());
    std::rotate(byTab.begin(), first, byTab.end());
    EXPECT_EQ(byTab, byPlace) << title;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTabOrderTest,
                         ::testing::Values(DialogCase{"MenuViewTopTenScores", "btnOK"},
                                           DialogCase{"MenuViewGameStats", "btnOK"},
                                           DialogCase{"MenuFilePauseGame", "btnOK"},
                                           DialogCase{"MenuViewPlayerList", "btnClose"}),
                         [](const auto& info) { return std::string(info.param.command); });

// The window of a lost game, with its row of choices and the button below them.
TEST_F(MainWindowTest, TabGoesThroughTheLostGamesButtonsAsTheyAreRead) {
    LoadBoard("9H 9S", false);
    std::vector<std::string> byTab;
    std::vector<std::string> byPlace;
    WhenModalShows([&](QWidget& stats) {
        byTab = ButtonsByTab(stats);
        byPlace = ButtonsByPlace(stats);
        stats.findChild<QAbstractButton*>("btnOK")->click();
    });
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    ASSERT_GE(byPlace.size(), 4u);
    auto first = std::find(byTab.begin(), byTab.end(), byPlace.front());
    ASSERT_NE(first, byTab.end());
    std::rotate(byTab.begin(), first, byTab.end());
    EXPECT_EQ(byTab, byPlace);
}

}  // namespace
}  // namespace zandrel::testing

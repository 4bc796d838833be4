#include "app/board_focus_keeper.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace zandrel {
namespace {

// The widget with the keyboard once the events waiting have run.
QWidget* FocusAfterEvents() {
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(10);
    }
    return QApplication::focusWidget();
}

// A window with a menu and a board that takes the keyboard, as the game's.
class FocusKeeperTest : public ::testing::Test {
  protected:
    FocusKeeperTest() {
        menu = window.menuBar()->addMenu("&Game");
        menu->addAction("&Hint");
        board = new QWidget(&window);
        board->setFocusPolicy(Qt::StrongFocus);
        window.setCentralWidget(board);
        new BoardFocusKeeper(window, *window.menuBar(), *board);
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        other->setFocus();
    }

    QMainWindow window;
    QMenu* menu = nullptr;
    QWidget* board = nullptr;
    // Where the focus was left: the menu bar's own stand-in.
    QWidget* other = nullptr;
};

TEST_F(FocusKeeperTest, AClosedMenuGivesTheKeyboardBackToTheBoard) {
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(menu->isVisible());
    EXPECT_NE(FocusAfterEvents(), board) << "not while the menu is open";
    menu->hide();
    EXPECT_EQ(FocusAfterEvents(), board);
}

TEST_F(FocusKeeperTest, AMessageClosedGivesTheKeyboardBackToTheBoard) {
    QMessageBox message(QMessageBox::Information, "Hint", "A pair", QMessageBox::Ok, &window);
    QTimer::singleShot(50, &message, [&] {
        EXPECT_NE(QApplication::focusWidget(), board) << "not while the message is up";
        message.accept();
    });
    message.exec();
    // The window manager's part: the main window is the active one again.
    QApplication::setActiveWindow(&window);
    EXPECT_EQ(FocusAfterEvents(), board) << "not where the focus was before the message";
}

}  // namespace
}  // namespace zandrel

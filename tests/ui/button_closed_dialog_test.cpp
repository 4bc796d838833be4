/*
 * Checks that a ButtonClosedDialog is closed by its button and not by Escape or the close box, and
 * that Escape can stand in for the button once SetEscapeButton has named one. RunModal runs the
 * steps while the window is open. They note in local flags whether it was still visible, and the
 * checks follow when the dialog has ended.
 */
#include "ui/button_closed_dialog.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "support/qt/run_modal.h"

namespace zandrel {
namespace {

// A window with one button that closes it, as the game's windows close.
class OneButtonWindow : public ButtonClosedDialog {
  public:
    OneButtonWindow() {
        setObjectName("OneButtonWindow");
        button = new QPushButton("OK", this);
        connect(button, &QPushButton::clicked, this, [this] {
            // Comes before done(), which ends the dialog with the Accepted result that both tests
            // look for.
            SetClosing(true);
            done(Accepted);
        });
    }
    QPushButton* button = nullptr;
};

TEST(ButtonClosedDialog, EscapeAndTheCloseBoxLeaveItOpenAndItsButtonClosesIt) {
    OneButtonWindow window;
    bool openAfterEscape = false;
    bool openAfterClose = false;
    testing::RunModal(
        window, [] { return true; },
        [&] {
            QTest::keyClick(&window, Qt::Key_Escape);
            // Lets events still in the queue take effect, so that visibility is read after any
            // closing they might bring.
            QCoreApplication::processEvents();
            openAfterEscape = window.isVisible();
            window.close();
            QCoreApplication::processEvents();
            openAfterClose = window.isVisible();
            // The last step, and the one that has to end the modal run.
            window.button->click();
        });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

// A window with a Close button: Escape presses it once it is there to press.
class CloseButtonWindow : public OneButtonWindow {
  public:
    // The base constructor has already run, so the button exists here.
    CloseButtonWindow() { SetEscapeButton(button); }
};

TEST(ButtonClosedDialog, EscapePressesTheEscapeButtonOnlyWhenItCanBePressed) {
    CloseButtonWindow window;
    int pressed = 0;
    // A second handler beside the one that closes the window; it only counts.
    QObject::connect(window.button, &QPushButton::clicked, [&] { ++pressed; });
    bool openWhileHidden = false;
    bool openWhileDisabled = false;
    testing::RunModal(
        window, [] { return true; },
        [&] {
            window.button->hide();
            QTest::keyClick(&window, Qt::Key_Escape);
            QCoreApplication::processEvents();
            openWhileHidden = window.isVisible();
            // Shown again before it is disabled, so each Escape meets a single obstacle.
            window.button->show();
            window.button->setEnabled(false);
            QTest::keyClick(&window, Qt::Key_Escape);
            QCoreApplication::processEvents();
            openWhileDisabled = window.isVisible();
            window.button->setEnabled(true);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
    EXPECT_TRUE(openWhileHidden);
    EXPECT_TRUE(openWhileDisabled);
    // One press in all, from the third Escape: the two before it pressed nothing.
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zandrel

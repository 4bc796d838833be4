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
            QCoreApplication::processEvents();
            openAfterEscape = window.isVisible();
            window.close();
            QCoreApplication::processEvents();
            openAfterClose = window.isVisible();
            window.button->click();
        });
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace zandrel

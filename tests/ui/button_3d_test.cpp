#include "ui/button_3d.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace zandrel {
namespace {

class Button3DKeyTest : public ::testing::TestWithParam<Qt::Key> {};

// Space and Enter press the focused button alike, in a dialog that also holds a
// plain push button: that one never takes Enter from it.
TEST_P(Button3DKeyTest, PressesTheFocusedButton) {
    QDialog dialog;
    auto* button = new Button3D(&dialog, "btnOK");
    button->setText("&OK");
    auto* other = new QPushButton("Other", &dialog);
    other->move(0, 40);
    int clicks = 0;
    int otherClicks = 0;
    QObject::connect(button, &Button3D::clicked, [&] { ++clicks; });
    QObject::connect(other, &QPushButton::clicked, [&] { ++otherClicks; });
    dialog.show();
    button->setFocus();

    QTest::keyClick(button, GetParam());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    QKeyEvent held(QEvent::KeyPress, GetParam(), Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(button, &held);
    EXPECT_EQ(clicks, 1) << "a held key presses once";
}

INSTANTIATE_TEST_SUITE_P(Keys, Button3DKeyTest,
                         ::testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

}  // namespace
}  // namespace zandrel

#include "ui/button_3d.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <vector>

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

QPixmap RedSquare(qreal ratio) {
    QPixmap square(QSize(12, 12) * ratio);
    square.setDevicePixelRatio(ratio);
    square.fill(Qt::red);
    return square;
}

QRgb CentreOf(QWidget& widget) {
    const QImage shown = widget.grab().toImage();
    return shown.pixel(shown.width() / 2, shown.height() / 2);
}

// A hidden button draws no picture; once shown it draws it once, at the screen's
// density, however often it paints, and greys it while disabled.
TEST(Button3DPictureTest, IsDrawnWhenFirstShownAndGreyedWhileDisabled) {
    QWidget window;
    window.resize(60, 60);
    auto* button = new Button3D(&window, "Command3D2(0)");
    button->setGeometry(10, 10, 24, 24);
    std::vector<qreal> drawnAt;
    button->setPicture([&](qreal ratio) {
        drawnAt.push_back(ratio);
        return RedSquare(ratio);
    });
    EXPECT_TRUE(drawnAt.empty());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(CentreOf(*button), qRgb(255, 0, 0));
    button->repaint();
    EXPECT_EQ(drawnAt, std::vector<qreal>{window.devicePixelRatioF()});

    button->setEnabled(false);
    const QRgb greyed = CentreOf(*button);
    EXPECT_EQ(qRed(greyed), qGreen(greyed)) << "grey, not red";
    EXPECT_EQ(qGreen(greyed), qBlue(greyed));
    button->setEnabled(true);
    EXPECT_EQ(CentreOf(*button), qRgb(255, 0, 0));
    EXPECT_EQ(drawnAt.size(), 1u);
}

}  // namespace
}  // namespace zandrel

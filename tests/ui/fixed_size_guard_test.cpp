#include "ui/fixed_size_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWindow>

namespace zandrel {
namespace {

struct Stretched {
    const char* label;
    bool fixedSize;
    Qt::WindowState state;
    bool comesBack;
};

class FixedSizeGuardTest : public ::testing::TestWithParam<Stretched> {};

// Asked of the window as a decoration's button asks it: a window of fixed size comes
// straight back to its size, and stays of that one size; a window the player may size
// keeps the state.
TEST_P(FixedSizeGuardTest, AWindowOfFixedSizeIsNeverLeftMaximisedOrFullScreen) {
    const Stretched& given = GetParam();
    QWidget owner;
    FixedSizeGuard guard(&owner);
    owner.show();
    QDialog box(&owner);
    if (given.fixedSize) {
        box.setFixedSize(300, 120);
    } else {
        box.resize(300, 120);
    }
    box.show();
    QCoreApplication::processEvents();
    box.windowHandle()->setWindowStates(given.state);
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(box.windowState() == Qt::WindowNoState, given.comesBack);
    if (given.fixedSize) {
        EXPECT_EQ(box.size(), QSize(300, 120));
        EXPECT_EQ(box.windowHandle()->maximumSize(), QSize(300, 120));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FixedSizeGuardTest,
    ::testing::Values(Stretched{"FixedMaximised", true, Qt::WindowMaximized, true},
                      Stretched{"FixedFullScreen", true, Qt::WindowFullScreen, true},
                      Stretched{"SizableMaximised", false, Qt::WindowMaximized, false},
                      Stretched{"SizableFullScreen", false, Qt::WindowFullScreen, false}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zandrel

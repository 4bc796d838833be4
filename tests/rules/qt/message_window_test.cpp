/*
 * Checks that a message window over an 800 by 600 main window is drawn with real detail at pixel
 * ratio two, by counting more than 200 finely detailed blocks; at other ratios the test skips
 * itself.
 */
#include "rules/qt/message_window.h"

#include <gtest/gtest.h>

#include "support/qt/crispness.h"
#include "support/recording_effects.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2).
TEST(MessageWindow, DrawnAtTheScreensDensityAtPixelRatioTwo) {
    if (!testing::OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    QWidget mainWindow;
    mainWindow.setGeometry(100, 80, 800, 600);
    testing::RecordingEffects effects;
    WindowMotion motion{effects};
    MessageWindow message(mainWindow, motion);
    message.SetFirstLine("Shuffling the Cards.");
    EXPECT_GT(testing::FineDetailBlocks(message), 200);
}

}  // namespace
}  // namespace zandrel

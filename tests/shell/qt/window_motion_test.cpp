/*
 * Rolls a fixed-size Qt window open or shut, then checks the heights it passed through and the
 * state it was left in. An event filter logs each resize, and the test drops the full-height
 * entries before judging the rest. One body serves both directions: the grow flag picks the call
 * and the visibility expected at the end.
 */
#include "ui/window_motion.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "support/recording_effects.h"

namespace zandrel {
namespace {

// Writes down every height a window takes while it rolls.
class HeightLog : public QObject {
  public:
    std::vector<int> heights;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            heights.push_back(static_cast<QResizeEvent*>(event)->size().height());
        }
        // False lets the resize go on to the window; true would swallow it.
        return false;
    }
};

struct RollCase {
    const char* name;
    bool grow;
};

class RollingAFixedSizeWindow : public ::testing::TestWithParam<RollCase> {};

// The shuffling message and the add-player box are fixed in size, yet both
// must visibly roll in their steps and come back whole.
TEST_P(RollingAFixedSizeWindow, TakesEveryStepAndEndsWhole) {
    testing::RecordingEffects effects;
    WindowMotion motion(effects);
    QWidget window;
    window.setFixedSize(486, 168);
    window.show();
    HeightLog log;
    // Installed after show(), so resizes delivered while showing stay out of the log.
    window.installEventFilter(&log);

    if (GetParam().grow) {
        motion.GrowWindow(window, "DOWN");
    } else {
        motion.ShrinkWindow(window, "UP");
    }

    std::vector<int> rolled;
    for (int height : log.heights) {
        if (height != 168) {
            rolled.push_back(height);
        }
    }
    // Guards the next check as well: all_of holds for an empty list, so a roll without steps would
    // pass it.
    EXPECT_GE(rolled.size(), 15u) << "the roll took too few steps";
    const bool everyStepSmaller =
        std::all_of(rolled.begin(), rolled.end(), [](int h) { return h < 168; });
    EXPECT_TRUE(everyStepSmaller);
    EXPECT_EQ(window.size(), QSize(486, 168));
    // Qt clamps resizes to the minimum and maximum, equal here, so a roll has to loosen both and
    // put them back.
    EXPECT_EQ(window.minimumSize(), QSize(486, 168));
    EXPECT_EQ(window.maximumSize(), QSize(486, 168));
    EXPECT_EQ(window.isVisible(), GetParam().grow);
}

INSTANTIATE_TEST_SUITE_P(Directions, RollingAFixedSizeWindow,
                         ::testing::Values(RollCase{"Unrolls", true}, RollCase{"RollsUp", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel

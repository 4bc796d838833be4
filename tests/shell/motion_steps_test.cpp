/*
 * Checks the number lists behind the window animations: parsing of a direction, the counting loop,
 * and the positions and sizes for sliding and rolling a window. All of them are computed from
 * plain numbers in twips, so no window is needed.
 */
#include "shell/motion_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zandrel {
namespace {

TEST(ParseDirection, AnyCaseAndNothingElse) {
    EXPECT_EQ(ParseDirection("UP"), Direction::Up);
    EXPECT_EQ(ParseDirection("down"), Direction::Down);
    EXPECT_EQ(ParseDirection("Left"), Direction::Left);
    EXPECT_EQ(ParseDirection("rIgHt"), Direction::Right);
    EXPECT_EQ(ParseDirection("sideways"), std::nullopt);
    EXPECT_EQ(ParseDirection(""), std::nullopt);
    EXPECT_EQ(ParseDirection("UP "), std::nullopt);
}

// The end is included only if a step lands on it: 0 to 10 by 4 gives 0, 4, 8, since 12 is past it.
// A step pointing away from the end gives nothing, and a zero step with equal ends still gives one
// value.
TEST(CountedLoop, StopsAtTheLastValueNotPastTheEnd) {
    EXPECT_EQ(CountedLoop(0, 10, 4), (std::vector<double>{0, 4, 8}));
    EXPECT_EQ(CountedLoop(10, 0, -5), (std::vector<double>{10, 5, 0}));
    EXPECT_TRUE(CountedLoop(5, 0, 1).empty());
    EXPECT_EQ(CountedLoop(0, 0, 0), (std::vector<double>{0}));
}

// A 15000 x 12000 twip screen (1000 x 800 pixels) and a window at (3000, 2400),
// 6000 x 3000 twips.
const WindowFrame kWindow{3000, 2400, 6000, 3000};
constexpr double kScreenW = 15000;
constexpr double kScreenH = 12000;

TEST(SlideSteps, ComeInByAFiftiethAndLeaveByATwentyFifthOfTheScreen) {
    const auto in = SlideInSteps(kWindow, kScreenW, kScreenH, Direction::Down);
    // At least two values are needed, as the step is measured between the first two.
    ASSERT_GE(in.size(), 2u);
    EXPECT_DOUBLE_EQ(in.front(), -3000);
    EXPECT_DOUBLE_EQ(in[1] - in[0], 12000 / 50.0);
    // The last value need not be the resting place: from -3000 by 240 the list ends at 2280, as
    // 2520 would pass 2400.
    EXPECT_LE(in.back(), 2400);
    EXPECT_GT(in.back() + 12000 / 50.0, 2400);

    const auto out = SlideOutSteps(kWindow, kScreenW, kScreenH, Direction::Left);
    ASSERT_GE(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out.front(), 3000);
    EXPECT_DOUBLE_EQ(out[0] - out[1], 15000 / 25.0);
    EXPECT_GE(out.back(), -6000);

    const auto downOut = SlideOutSteps(kWindow, kScreenW, kScreenH, Direction::Down);
    // Sliding down runs to at most 300 twips below the screen. From 2400 by 480 the last value is
    // 12000, as 12480 would pass 12300.
    EXPECT_LE(downOut.back(), 12000 + 300);
    EXPECT_GT(downOut.back() + 12000 / 25.0, 12000 + 300);
}

TEST(SlideSteps, StartWhereEachDirectionSays) {
    EXPECT_DOUBLE_EQ(SlideInSteps(kWindow, kScreenW, kScreenH, Direction::Up).front(), kScreenH);
    EXPECT_DOUBLE_EQ(SlideInSteps(kWindow, kScreenW, kScreenH, Direction::Left).front(), kScreenW);
    EXPECT_DOUBLE_EQ(SlideInSteps(kWindow, kScreenW, kScreenH, Direction::Right).front(), -6000);
    // The remainder is what the last step falls short of the screen's edge; here 12000 divides
    // evenly by 600, so the slide ends at 15000.
    EXPECT_DOUBLE_EQ(SlideOutSteps(kWindow, kScreenW, kScreenH, Direction::Right).back(),
                     kScreenW - std::fmod(kScreenW - 3000, kScreenW / 25));
}

// The counts are exact, so a changed step size or a lost end value shows here. Directions without
// steps give an empty list, which has no first or last value to read.
TEST(RollSteps, UnrollAndRollUpBySteps) {
    EXPECT_EQ(GrowSteps(kWindow, Direction::Down).size(), 51u);
    EXPECT_EQ(GrowSteps(kWindow, Direction::Right).size(), 1001u);
    EXPECT_EQ(ShrinkSteps(kWindow, Direction::Up).size(), 21u);
    EXPECT_EQ(ShrinkSteps(kWindow, Direction::Left).size(), 51u);
    EXPECT_TRUE(GrowSteps(kWindow, Direction::Up).empty());
    EXPECT_TRUE(ShrinkSteps(kWindow, Direction::Down).empty());
}

}  // namespace
}  // namespace zandrel

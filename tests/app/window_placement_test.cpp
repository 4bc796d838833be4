#include "app/window_placement.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

const QSize kDesigned(800, 600);
// A window manager's title bar and thin borders.
const QMargins kFrame(4, 24, 4, 4);

struct PlacementCase {
    const char* screen;
    QRect available;
    bool designedSizeScreen;
    QRect expected;
};

class PlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, TheFramedWindowLiesWhollyOnTheAvailableArea) {
    const PlacementCase c = GetParam();
    const QRect client = PlaceMainWindow(c.available, kFrame, kDesigned, c.designedSizeScreen);
    EXPECT_EQ(client, c.expected);
    EXPECT_TRUE(c.available.contains(client.marginsAdded(kFrame)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    ::testing::Values(
        // Wide and tall enough: the designed size, its frame centred between the panels.
        PlacementCase{"1024x768", QRect(0, 0, 1024, 768), true, QRect(112, 94, 800, 600)},
        PlacementCase{"1366x768 under a top panel", QRect(0, 32, 1366, 736), true,
                      QRect(283, 110, 800, 600)},
        // Narrow screens take the whole area, frame included.
        PlacementCase{"800x600", QRect(0, 0, 800, 600), false, QRect(4, 24, 792, 572)},
        PlacementCase{"853x683", QRect(0, 0, 853, 683), false, QRect(4, 24, 845, 655)},
        // Wide but too short for the designed size and its frame.
        PlacementCase{"1280x620", QRect(0, 0, 1280, 620), true, QRect(4, 24, 1272, 592)},
        // A second screen to the right, at an offset.
        PlacementCase{"second screen", QRect(1920, 100, 800, 450), false,
                      QRect(1924, 124, 792, 422)}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace zandrel

/*
 * Checks where ClearSpotFor puts a window of a given size: on the screen, off the areas to keep
 * clear where there is room, and near the preferred place. A table of screens and owner positions
 * is tested by measuring the area covered, and the single cases after it pin exact points.
 */
#include "app/clear_spot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace zandrel {
namespace {

// A board of 8 by 7 cards, 71 by 96 and 50 apart down a column, at (117, 85) of a window of
// 800 by 600 whose lower edge holds a row of panels: each card a place to keep clear.
std::vector<QRect> BoardAt(QPoint window) {
    std::vector<QRect> areas;
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 7; ++r) {
            areas.emplace_back(window + QPoint(117 + 71 * c, 85 + 50 * r), QSize(71, 96));
        }
    }
    areas.emplace_back(window + QPoint(5, 520), QSize(790, 40));
    return areas;
}

// Adds up the covered area of each rectangle. Cards in a column overlap by 46 pixels, so a shared
// strip counts twice; zero still means that nothing is hidden, and both sides of a comparison are
// measured alike.
long long Hidden(const QRect& window, const std::vector<QRect>& areas) {
    long long hidden = 0;
    for (const QRect& area : areas) {
        const QRect covered = window.intersected(area);
        hidden +=
            covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
    }
    return hidden;
}

struct SpotCase {
    const char* name;
    QRect screen;
    QPoint window;  // where the owner's 800 by 600 lie
    // Worked out by hand from the geometry. In RoomBelow the panels end at 212 + 560 = 772,
    // leaving 252 of 1024, enough for a height of 163; in TooLittleRoomAnywhere only 90 are left
    // below and 227 beside the cards.
    bool roomClearOfTheBoard;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const SpotCase& c, std::ostream* out) {
    *out << c.name;
}

class ClearSpot : public ::testing::TestWithParam<SpotCase> {};

TEST_P(ClearSpot, HidesNoCardWhereTheScreenHasRoomAndNeverMoreThanTheCorner) {
    const SpotCase& c = GetParam();
    const QSize size(380, 163);
    const std::vector<QRect> board = BoardAt(c.window);
    const QPoint corner = c.window + QPoint(800 - 380, 600 - 163);
    const QRect spot(ClearSpotFor(size, corner, c.screen, board), size);

    EXPECT_TRUE(c.screen.contains(spot));
    EXPECT_LE(Hidden(spot, board), Hidden(QRect(corner, size), board));
    if (c.roomClearOfTheBoard) {
        EXPECT_EQ(Hidden(spot, board), 0);
    } else {
        EXPECT_GT(Hidden(spot, board), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ClearSpot,
    ::testing::Values(SpotCase{"WindowFillsTheScreen", {0, 0, 800, 600}, {0, 0}, false},
                      SpotCase{"RoomBelow", {0, 0, 1280, 1024}, {240, 212}, true},
                      SpotCase{
                          "RoomOnTheRightOverTheWindowsEdge", {0, 0, 1366, 700}, {283, 50}, true},
                      SpotCase{"TooLittleRoomAnywhere", {0, 0, 1024, 700}, {112, 50}, false},
                      SpotCase{"SecondScreenToTheRight", {1920, 0, 1280, 1024}, {2160, 0}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClearSpot, NothingToKeepClearLeavesThePreferredPlace) {
    EXPECT_EQ(ClearSpotFor({380, 163}, {420, 437}, {0, 0, 800, 600}, {}), QPoint(420, 437));
}

// 700 + 380 passes the right edge at 800 and 500 + 163 the lower edge at 600, so each coordinate
// is pulled back: 800 - 380 = 420 and 600 - 163 = 437.
TEST(ClearSpot, APreferredPlaceOffTheScreenIsBroughtOntoIt) {
    EXPECT_EQ(ClearSpotFor({380, 163}, {700, 500}, {0, 0, 800, 600}, {}), QPoint(420, 437));
}

TEST(ClearSpot, AmongClearPlacesTheNearestToThePreferredOne) {
    const std::vector<QRect> card{QRect(400, 400, 100, 100)};
    // Just right of the card, 50 away, rather than left of it or above it, 150 and 100 away.
    EXPECT_EQ(ClearSpotFor({100, 100}, {450, 400}, {0, 0, 1000, 1000}, card), QPoint(500, 400));
    // Here up is nearest: 50 to y = 300, where the spot just touches the card's top edge, against
    // 80 to the right.
    EXPECT_EQ(ClearSpotFor({100, 100}, {420, 350}, {0, 0, 1000, 1000}, card), QPoint(420, 300));
}

}  // namespace
}  // namespace zandrel

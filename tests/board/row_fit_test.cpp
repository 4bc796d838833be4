#include "board/row_fit.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

struct RowFitCase {
    int wanted;
    int room;
    int expected;
};

class RowFitTest : public ::testing::TestWithParam<RowFitCase> {};

TEST_P(RowFitTest, TheStackFitsItsRoomOrStopsAtTheTightestRows) {
    const RowFitCase c = GetParam();
    EXPECT_EQ(FittingRowOffset(c.wanted, c.room, 96, 7), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RowFitTest,
    ::testing::Values(RowFitCase{50, 500, 50},   // a roomy window keeps its rows
                      RowFitCase{50, 396, 50},   // six offsets and a card, exactly
                      RowFitCase{50, 395, 49},   // one pixel short closes every row
                      RowFitCase{38, 300, 34},   // a short screen packs the small rows closer
                      RowFitCase{38, 200, 24},   // never so close the corners are hidden
                      RowFitCase{38, -40, 24},   // no room at all
                      RowFitCase{20, 100, 20}),  // never wider than wanted
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ColumnStackRoomTest, RunsFromTheToolbarToOneAndAHalfHandPanelsAboveTheStatusBar) {
    EXPECT_EQ(ColumnStackRoom(550, 33, 33, 35), 431);  // 550 - 33 - 52.5 - 33, whole pixels
    EXPECT_EQ(ColumnStackRoom(406, 33, 33, 34), 289);
}

}  // namespace
}  // namespace zandrel

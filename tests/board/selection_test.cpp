/*
 * Fills the five selection slots of a board and checks that a sixth mark is refused and that freed
 * slots are filled again from the lowest.
 */
#include "board/selection.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(Selection, SlotsAreReusedLowestFirstAndNeverCompacted) {
    Board board;
    for (CardId k : {CardId{3}, CardId{4}, CardId{5}, CardId{6}, CardId{7}}) {
        MarkCard(board, k);
    }
    EXPECT_EQ(board.gblSelectedCount, 5);
    EXPECT_EQ(MarkCard(board, 8), -1);
    EXPECT_EQ(board.cards.GetUser2(8), 0);

    // Unmarking returns the freed slot and leaves a hole, so card 7 keeps slot 4.
    EXPECT_EQ(UnmarkCard(board, 4), 1);
    EXPECT_EQ(UnmarkCard(board, 6), 3);
    EXPECT_EQ(board.Selection[1], kNoCard);
    EXPECT_EQ(board.Selection[4], 7);

    EXPECT_EQ(MarkCard(board, 9), 1);
    EXPECT_EQ(MarkCard(board, 10), 3);
    EXPECT_EQ(board.gblSelectionSlot[10], 3);
    EXPECT_EQ(board.cards.GetUser2(10), -1);
    EXPECT_EQ(board.gblSelectedCount, 5);
}

}  // namespace
}  // namespace zandrel

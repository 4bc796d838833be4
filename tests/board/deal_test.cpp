/*
 * Checks what a complete deal leaves behind: 56 cards, each once, in eight columns of seven, with
 * the state kept per card matching the grid. DealtBoard seeds a generator and runs the whole deal,
 * so a test repeats exactly for its seed. One test takes the steps by hand instead, reset, then
 * deck, then card by card, to see what each placement returns. The last part checks the arithmetic
 * that centres the board in the window.
 */
#include "board/deal.h"

#include <gtest/gtest.h>

#include <map>

namespace zandrel {
namespace {

Board DealtBoard(std::uint64_t seed) {
    Board board;
    SeededRandom random(seed);
    DealWholeBoard(board, random);
    return board;
}

class DealInvariants : public ::testing::TestWithParam<std::uint64_t> {};

// For a dealt card User3 holds the column, User4 the row, and User2 is 0 because nothing is marked
// yet. Row 7 is the one unblocked row, as no card lies over it.
TEST_P(DealInvariants, EveryCardOnceAndTheCardStateAgreesWithTheGrid) {
    const Board board = DealtBoard(GetParam());
    std::map<CardId, int> seen;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 7; ++r) {
            const CardId k = board.BoardGrid[c][r];
            seen[k] += 1;
            EXPECT_EQ(board.cards.GetUser3(k), c);
            EXPECT_EQ(board.cards.GetUser4(k), r);
            EXPECT_EQ(board.cards.GetUser2(k), 0);
            EXPECT_EQ(board.cards.GetCardX(k), board.gblBoardLeft + c * 71);
            EXPECT_EQ(board.cards.GetCardY(k), board.gblBoardTop + r * board.gblRowOffset);
            EXPECT_EQ(board.cards.IsBlocked(k), r != 7) << "column " << c << " row " << r;
        }
        EXPECT_EQ(board.gblColCount[c], 7);
    }
    // The size has to be read before the loops below, because looking up a missing id in a map
    // adds it with a count of 0.
    EXPECT_EQ(seen.size(), 56u);
    for (CardId k = 1; k <= 52; ++k) {
        EXPECT_EQ(seen[k], 1) << k;
    }
    for (CardId k = 110; k <= 113; ++k) {
        EXPECT_EQ(seen[k], 1) << k;
    }
    EXPECT_EQ(board.gblCardsOnBoard, 56);
    EXPECT_EQ(board.gblColsLeft, 8);
    EXPECT_TRUE(board.gblGameInProgress);
    EXPECT_EQ(board.gblSelectedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DealInvariants, ::testing::Values(1, 2, 77, 123456789));

TEST(Deal, JokersAreNumberedInDealOrder) {
    const Board board = DealtBoard(5);
    CardId expected = 110;
    for (int i = 1; i <= 56; ++i) {
        if (board.gblDeckOrder[i] > 52) {
            // The expected id moves on only when a joker is met, so 110 to 113 must appear in
            // rising order wherever they fall; ending at 114 shows there were four.
            EXPECT_EQ(board.gblDeckOrder[i], expected++);
        }
    }
    EXPECT_EQ(expected, 114);
}

TEST(Deal, SameDealReplaysTheBoardExactly) {
    Board board = DealtBoard(9);
    const auto first = board.BoardGrid;
    board.gblSameDeal = true;
    // Another seed, so that an equal grid comes from the replay and not from shuffling the same
    // way again.
    SeededRandom other(10);
    DealWholeBoard(board, other);
    EXPECT_EQ(board.BoardGrid, first);
    EXPECT_FALSE(board.gblSameDeal);
}

TEST(Deal, DifferentSeedsShuffleDifferently) {
    EXPECT_NE(DealtBoard(1).BoardGrid, DealtBoard(2).BoardGrid);
}

TEST(Deal, PausesAfterEveryFourthCard) {
    Board board;
    ResetBoardForDeal(board);
    PrepareDeck(board);
    int pauses = 0;
    for (int p = 1; p <= 56; ++p) {
        pauses += PlaceDealtCard(board, p).pauseAfter ? 1 : 0;
    }
    // One pause for each four of the 56 placements gives 56 / 4 = 14.
    EXPECT_EQ(pauses, 14);
}

struct CenterCase {
    int clientWidth, clientHeight, rowOffset, handPanelHeight, expectedLeft, expectedTop;
};

class CenterBoardTest : public ::testing::TestWithParam<CenterCase> {};

// The half cases go both ways, so plain rounding up would fail: a width of 801 gives (801 - 568) /
// 2 - 71 = 45.5, which rises to 46, and 803 gives 46.5, which falls to the same 46.
TEST_P(CenterBoardTest, CentresTheColumnsAndTheStack) {
    const CenterCase& c = GetParam();
    Board board;
    board.gblClientWidth = c.clientWidth;
    board.gblClientHeight = c.clientHeight;
    board.gblRowOffset = c.rowOffset;
    CenterBoard(board, 33, 33, c.handPanelHeight);
    EXPECT_EQ(board.gblBoardLeft, c.expectedLeft);
    EXPECT_EQ(board.gblBoardTop, c.expectedTop);
}

// Left: (w - 8 * 71) / 2 - 71. Top, with toolbar and status bar 33 high:
// (33 + h - 33 - 1.5 * panel - (6 * offset + 96)) / 2 - offset. Halves go to even.
INSTANTIATE_TEST_SUITE_P(Screens, CenterBoardTest,
                         ::testing::Values(CenterCase{800, 580, 50, 35, 45, 16},    // top 15.75
                                           CenterCase{801, 580, 50, 34, 46, 16},    // 45.5, 16.5
                                           CenterCase{803, 582, 50, 34, 46, 18},    // 46.5, 17.5
                                           CenterCase{800, 581, 38, 35, 45, 64}));  // top 64.25

}  // namespace
}  // namespace zandrel

/*
 * Checks the board that ExampleBoard lays out for a picture of a given size. The tests first hold
 * it to the rules of a full deal and to the edges of the picture, then look at the two marked
 * tens: where they stand, what the judge makes of them, and that the bottom row offers no other
 * pair. Each test builds its own board, so they share no state and can run in any order.
 */
#include "shell/example_board.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/judge.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

constexpr int kWidth = 690;
constexpr int kHeight = 425;
constexpr int kRowOffset = 38;

TEST(ExampleBoard, HoldsEveryCardOfTheDeckOnceAsADealLaysThem) {
    const Board board = ExampleBoard(kWidth, kHeight, kRowOffset);
    std::set<CardId> seen;
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            // A hole is fatal to the test, because the lines below use k to look up a card.
            const CardId k = board.BoardGrid[c][r];
            ASSERT_NE(k, kNoCard) << c << "," << r;
            EXPECT_TRUE(seen.insert(k).second) << "card " << k << " twice";
            EXPECT_EQ(board.cards.GetUser3(k), c);
            EXPECT_EQ(board.cards.GetUser4(k), r);
            EXPECT_EQ(board.cards.GetCardX(k), board.CellX(c));
            EXPECT_EQ(board.cards.GetCardY(k), board.CellY(r));
            // Row 1 is the top, so in a full column just the card in the last row has nothing
            // lying over it.
            EXPECT_EQ(board.cards.IsBlocked(k), r != board.gblNumRows);
        }
    }
    // The ids come in two ranges, the plain cards and the dealt jokers. Comparing whole sets also
    // finds a card that is missing or foreign, which the check for duplicates above would not.
    std::set<CardId> deck;
    for (CardId k = 1; k <= kPlainCards; ++k) {
        deck.insert(k);
    }
    for (CardId k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        deck.insert(k);
    }
    EXPECT_EQ(seen, deck);
    EXPECT_EQ(board.gblCardsOnBoard, kDeckSize);
    EXPECT_EQ(board.gblColsLeft, 8);
    EXPECT_TRUE(board.gblGameInProgress);
}

TEST(ExampleBoard, StandsInsideThePicture) {
    struct Size {
        int width, height, rowOffset;
    };
    // The last size keeps the width and row offset of the first but is lower, so a layout that
    // ignored the height would run out of the picture.
    for (const auto& [width, height, rowOffset] :
         {Size{kWidth, kHeight, kRowOffset}, Size{600, 400, 50}, Size{690, 340, 38}}) {
        const Board board = ExampleBoard(width, height, rowOffset);
        EXPECT_EQ(board.gblRowOffset, rowOffset);
        EXPECT_EQ(board.cards.OffSet(), rowOffset);
        const int left = board.CellX(1);
        const int right = board.CellX(board.gblNumCols) + board.gblCardWidth;
        const int top = board.CellY(1);
        const int bottom = board.CellY(board.gblNumRows) + board.gblCardHeight;
        EXPECT_GE(left, 0);
        EXPECT_LE(right, width);
        // One pixel of difference is allowed because an odd remainder cannot be halved: 7 spare
        // pixels become 3 and 4.
        EXPECT_NEAR(left, width - right, 1) << "centred across";
        EXPECT_GE(top, 0);
        EXPECT_LE(bottom, height);
        EXPECT_NEAR(top, height - bottom, 1) << "centred down";
    }
}

TEST(ExampleBoard, TheTwoTensStandSideBySideOnTheBottomRowAndAreMarked) {
    const Board board = ExampleBoard(kWidth, kHeight, kRowOffset);
    const auto tens = ExampleTens();
    EXPECT_EQ(CardTable::GetCardValue(tens[0]), 10);
    EXPECT_EQ(CardTable::GetCardValue(tens[1]), 10);
    EXPECT_EQ(board.cards.GetUser4(tens[0]), board.gblNumRows);
    EXPECT_EQ(board.cards.GetUser4(tens[1]), board.gblNumRows);
    EXPECT_EQ(board.cards.GetUser3(tens[1]), board.cards.GetUser3(tens[0]) + 1);
    EXPECT_EQ(board.gblSelectedCount, 2);
    for (const CardId ten : tens) {
        // A user2 value of -1 is the mark of a selected card, the same state that gblSelectedCount
        // counts.
        EXPECT_EQ(board.cards.GetUser2(ten), -1);
    }
}

TEST(ExampleBoard, TheMarkedTensPlayAsOnePair) {
    Board board = ExampleBoard(kWidth, kHeight, kRowOffset);
    // The board's own selection is judged, so the tens must be entered there as well as marked on
    // the cards.
    const Judgement judgement = Judge(board, board.Selection);
    EXPECT_GT(judgement.touching, 0);
    EXPECT_TRUE(judgement.accepted());
    EXPECT_EQ(judgement.kind, HandKind::OnePair);
    EXPECT_EQ(judgement.points, 50);
}

// The picture teaches one play: nowhere else on the bottom row do two equal values
// stand side by side.
TEST(ExampleBoard, TheTensAreTheOnlyPairOnTheBottomRow) {
    const Board board = ExampleBoard(kWidth, kHeight, kRowOffset);
    const int bottom = board.gblNumRows;
    int pairs = 0;
    // Stops one column early because each step looks at column c + 1. Three equal cards in a row
    // would count as two pairs.
    for (int c = 1; c < board.gblNumCols; ++c) {
        if (CardTable::GetCardValue(board.BoardGrid[c][bottom]) ==
            CardTable::GetCardValue(board.BoardGrid[c + 1][bottom])) {
            ++pairs;
            EXPECT_EQ(CardTable::GetCardValue(board.BoardGrid[c][bottom]), 10)
                << testing::BoardToText(board);
        }
    }
    EXPECT_EQ(pairs, 1);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks how cards leave the board: RemoveOneCard takes a single card and lets those above it
 * drop, while BoardClearing takes a list of cards and then closes the emptied columns. A clearing
 * is driven in steps: Next() answers the coming move and Make() carries it out. Neither lowers
 * gblCardsOnBoard, so the helpers Remove() and Clear() do that first. ExpectConsistent() then
 * compares the grid with the places, counts and blocked flags kept beside it.
 */
#include "board/removal.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/deal.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;
using testing::MarkCards;

// The invariants every removal and every closing must leave behind.
void ExpectConsistent(const Board& board) {
    int total = 0;
    for (int c = 1; c <= board.gblNumCols; ++c) {
        int cards = 0;
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                // Rows run from the top down, so an empty cell after a card has been seen is a
                // hole: cards must rest on the bottom row without gaps.
                EXPECT_EQ(cards, 0) << "hole below a card in column " << c << " row " << r;
                continue;
            }
            cards += 1;
            EXPECT_LE(c, board.gblColsLeft) << "card right of the standing columns";
            // User3 and User4 hold the card's own column and row and must follow each move in the
            // grid.
            EXPECT_EQ(board.cards.GetUser3(k), c);
            EXPECT_EQ(board.cards.GetUser4(k), r);
            EXPECT_EQ(board.cards.GetCardX(k), board.CellX(c));
            EXPECT_EQ(board.cards.GetCardY(k), board.CellY(r));
            // Only the card in the bottom row is free; each one above it is blocked.
            EXPECT_EQ(board.cards.IsBlocked(k), r != board.gblNumRows) << k;
        }
        // Counts are compared for standing columns only, since those further right may keep old
        // values after a closing.
        if (c <= board.gblColsLeft) {
            EXPECT_GT(cards, 0) << "empty standing column " << c;
            EXPECT_EQ(board.gblColCount[c], cards) << "column " << c;
        }
        total += cards;
    }
    EXPECT_EQ(total, board.gblCardsOnBoard);
}

Board FullDeal() {
    Board board;
    // A fixed seed gives the same deal on each call, so failures repeat.
    SeededRandom random(11);
    DealWholeBoard(board, random);
    return board;
}

// Removal keeps gblCardsOnBoard to the rules; here the count follows by hand.
CardRemoval Remove(Board& board, CardId k) {
    MarkCards(board, {k});
    board.gblCardsOnBoard -= 1;
    return RemoveOneCard(board, k);
}

TEST(RemoveOneCard, BottomCardOfAFullColumnDropsTheSixAbove) {
    Board board = FullDeal();
    // A copy taken before the removal, to tell where each card came from. Index 7 is the bottom
    // row.
    const std::array<CardId, 11> column = board.BoardGrid[3];
    const CardId bottom = column[7];
    const CardRemoval removal = Remove(board, bottom);

    EXPECT_EQ(removal.screenCase, RemovalScreenCase::BottomCard);
    EXPECT_EQ(removal.column, 3);
    EXPECT_EQ(removal.row, 7);
    EXPECT_EQ(removal.newBottomCard, column[6]);
    // The six cards above each drop one row, so row 1 empties and the card from row r - 1 is found
    // in row r. The old row 6 card becomes the bottom one and is no longer blocked.
    EXPECT_EQ(removal.newTopRow, 2);
    EXPECT_EQ(board.BoardGrid[3][1], kNoCard);
    for (int r = 2; r <= 7; ++r) {
        EXPECT_EQ(board.BoardGrid[3][r], column[r - 1]);
    }
    EXPECT_FALSE(board.cards.IsBlocked(column[6]));
    EXPECT_EQ(board.cards.GetCardX(bottom), CardTable::kOffBoard);
    EXPECT_EQ(board.cards.GetCardY(bottom), CardTable::kOffBoard);
    EXPECT_FALSE(board.cards.IsOnTable(bottom));
    EXPECT_EQ(board.cards.GetUser2(bottom), 0);
    EXPECT_EQ(board.gblSelectedCount, 0);
    EXPECT_EQ(board.Selection[0], kNoCard);
    ExpectConsistent(board);
}

TEST(RemoveOneCard, TopCardMovesNothingElse) {
    Board board = FullDeal();
    const Board before = board;
    const CardRemoval removal = Remove(board, board.BoardGrid[5][1]);
    EXPECT_EQ(removal.screenCase, RemovalScreenCase::UpperCard);
    for (int r = 2; r <= 7; ++r) {
        const CardId k = board.BoardGrid[5][r];
        EXPECT_EQ(k, before.BoardGrid[5][r]);
        EXPECT_EQ(board.cards.GetCardY(k), before.cards.GetCardY(k));
    }
    EXPECT_EQ(board.BoardGrid[5][1], kNoCard);
    ExpectConsistent(board);
}

TEST(RemoveOneCard, MiddleCardDropsOnlyTheCardsAboveIt) {
    // The four cards stand in rows 4 to 7 of column 1. Taking 3C from row 6 moves 2C from 5 to 6
    // and AC from 4 to 5, while 4C stays in row 7 and still blocks 2C.
    Board board = BoardFromText("AC\n2C\n3C\n4C");
    const CardRemoval removal = Remove(board, CardFromText("3C"));
    EXPECT_EQ(removal.screenCase, RemovalScreenCase::UpperCard);
    EXPECT_EQ(removal.newTopRow, 5);
    EXPECT_EQ(board.BoardGrid[1][5], CardFromText("AC"));
    EXPECT_EQ(board.BoardGrid[1][6], CardFromText("2C"));
    EXPECT_EQ(board.BoardGrid[1][7], CardFromText("4C"));
    EXPECT_TRUE(board.cards.IsBlocked(CardFromText("2C")));
    ExpectConsistent(board);
}

TEST(RemoveOneCard, LastCardOfAColumnEmptiesIt) {
    Board board = BoardFromText("AC 2C");
    const CardRemoval removal = Remove(board, CardFromText("2C"));
    EXPECT_EQ(removal.screenCase, RemovalScreenCase::ColumnEmptied);
    // ExpectConsistent() would fail here: RemoveOneCard empties the column but does not close it,
    // which is left to BoardClearing.
    EXPECT_EQ(board.gblColCount[2], 0);
}

// Makes every move of a clearing of `cards` (none: a sweep of the columns alone),
// each as it was made.
std::vector<BoardMove> Clear(Board& board, const std::vector<CardId>& cards = {}) {
    board.gblCardsOnBoard -= static_cast<int>(cards.size());
    BoardClearing clearing(board, cards);
    std::vector<BoardMove> moves;
    // Each answer must be made before the next is asked for, since Next() repeats its answer until
    // the move is done and the loop would not end.
    while (std::optional<BoardMove> move = clearing.Next()) {
        clearing.Make(*move);
        moves.push_back(*move);
    }
    return moves;
}

std::vector<ColumnClosing> ClosingsOf(const std::vector<BoardMove>& moves) {
    std::vector<ColumnClosing> closings;
    for (const BoardMove& move : moves) {
        // The closing part of a move is read only for this kind; other moves carry a removal.
        if (move.kind == BoardMove::Kind::ColumnCloses) {
            closings.push_back(move.closing);
        }
    }
    return closings;
}

TEST(BoardClearing, CardsLeaveInTheOrderGivenAndTheirMarksComeOff) {
    Board board = BoardFromText("AC 2C 3C\nAD 2D 3D");
    MarkCards(board, {CardFromText("AD"), CardFromText("3D")});
    // Given in the opposite order to the marks, to show that the list sets the order. Each column
    // keeps a card, so there are two removals and no closing.
    const auto moves = Clear(board, {CardFromText("3D"), CardFromText("AD")});
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].removal.card, CardFromText("3D"));
    EXPECT_EQ(moves[0].removal.screenCase, RemovalScreenCase::BottomCard);
    EXPECT_EQ(moves[0].removal.newBottomCard, CardFromText("3C"));
    EXPECT_EQ(moves[1].removal.card, CardFromText("AD"));
    EXPECT_EQ(board.gblSelectedCount, 0);
    EXPECT_EQ(board.Selection, (std::array<CardId, Board::kSlots>{}));
    ExpectConsistent(board);
}

TEST(BoardClearing, CardsNeverMarkedLeaveTheMarksOfOthersAlone) {
    Board board = BoardFromText("AC 2C 3C\nAD 2D 3D");
    // The mark is on a card in a column that is not touched, so taking two unmarked cards must
    // leave the slot, the count and User2 as they were.
    MarkCards(board, {CardFromText("2C")});
    Clear(board, {CardFromText("AD"), CardFromText("3D")});
    EXPECT_EQ(board.gblSelectedCount, 1);
    EXPECT_EQ(board.Selection[0], CardFromText("2C"));
    EXPECT_EQ(board.cards.GetUser2(CardFromText("2C")), -1);
}

TEST(BoardClearing, ColumnThreeOfEightClosesAndTheRestMoveLeft) {
    Board board = FullDeal();
    const Board before = board;
    for (int r = 1; r <= 6; ++r) {
        // Always row 7, because the rest drop after each removal. Six of the seven cards go this
        // way and the last is left for the clearing.
        Remove(board, board.BoardGrid[3][7]);
    }
    board.gblCardsOnBoard -= 1;
    // Driven by hand instead of through Clear(), so that the board can be looked at between the
    // answer and the move.
    BoardClearing clearing(board, std::vector<CardId>{board.BoardGrid[3][7]});
    std::optional<BoardMove> move = clearing.Next();
    ASSERT_TRUE(move);
    clearing.Make(*move);
    EXPECT_EQ(move->removal.screenCase, RemovalScreenCase::ColumnEmptied);
    EXPECT_TRUE(ColumnGoneSoundDue(board));
    move = clearing.Next();
    ASSERT_TRUE(move);
    ASSERT_EQ(move->kind, BoardMove::Kind::ColumnCloses);
    EXPECT_EQ(clearing.Next()->closing.column, move->closing.column)
        << "asking again answers the same";
    EXPECT_EQ(move->closing.column, 3);
    EXPECT_EQ(move->closing.lastMovedColumn, 8);
    EXPECT_TRUE(move->closing.columnGoneSound);
    EXPECT_EQ(board.gblColsLeft, 8) << "a closing is answered before the model moves";
    clearing.Make(*move);
    EXPECT_FALSE(clearing.Next());
    EXPECT_EQ(board.gblColsLeft, 7);
    // Columns 4 to 8 must now stand at 3 to 7 with their cards in the same rows, and each card
    // must know its new column.
    for (int c = 4; c <= 8; ++c) {
        for (int r = 1; r <= 7; ++r) {
            const CardId k = before.BoardGrid[c][r];
            EXPECT_EQ(board.BoardGrid[c - 1][r], k);
            EXPECT_EQ(board.cards.GetUser3(k), c - 1);
        }
    }
    ExpectConsistent(board);
    EXPECT_FALSE(ColumnGoneSoundDue(board));
}

TEST(BoardClearing, LastStandingColumnIsSimplyGoneWithoutSound) {
    Board board = BoardFromText("AC 2C 3C");
    const auto closings = ClosingsOf(Clear(board, {CardFromText("3C")}));
    ASSERT_EQ(closings.size(), 1u);
    EXPECT_EQ(closings[0].column, 3);
    // With nothing to its right no column moves, so the last moved column is the closed one
    // itself.
    EXPECT_EQ(closings[0].lastMovedColumn, 3);
    EXPECT_FALSE(closings[0].columnGoneSound);
    EXPECT_EQ(board.gblColsLeft, 2);
    EXPECT_EQ(board.cards.GetUser3(CardFromText("2C")), 2);
    ExpectConsistent(board);
}

TEST(BoardClearing, TwoEmptiedColumnsCloseInOneSweepWithOneSound) {
    Board board = BoardFromText(".  2C .  4C 5C\nAC 2D 3C 4D 5D");
    const auto closings = ClosingsOf(Clear(
        board, {CardFromText("2D"), CardFromText("2C"), CardFromText("4D"), CardFromText("4C")}));
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_EQ(closings[0].column, 2);
    EXPECT_TRUE(closings[0].columnGoneSound);
    // Columns 2 and 4 were emptied. Closing column 2 moves old column 4 to place 3, so the second
    // closing names 3. Only the first one carries the sound.
    EXPECT_EQ(closings[1].column, 3);
    EXPECT_FALSE(closings[1].columnGoneSound);
    EXPECT_EQ(board.gblColsLeft, 3);
    EXPECT_EQ(board.BoardGrid[3][7], CardFromText("5D"));
    ExpectConsistent(board);
}

TEST(BoardClearing, NeighbouringEmptyColumnsBothClose) {
    Board board = BoardFromText("AC 2C 3C 4C");
    const auto closings = ClosingsOf(Clear(board, {CardFromText("2C"), CardFromText("3C")}));
    ASSERT_EQ(closings.size(), 2u);
    EXPECT_EQ(closings[0].column, 2);
    // Column 2 again: the first closing moves the empty column 3 into its place, so the sweep must
    // look at the same place twice. 4C ends up in column 2.
    EXPECT_EQ(closings[1].column, 2);
    EXPECT_EQ(board.gblColsLeft, 2);
    EXPECT_EQ(board.BoardGrid[2][7], CardFromText("4C"));
    ExpectConsistent(board);
}

TEST(BoardClearing, StaleCountsBeyondTheStandingColumnsChangeNothing) {
    Board board = BoardFromText("AC 2C 3C");
    Clear(board, {CardFromText("3C")});
    const Board closed = board;
    // A sweep without cards must find nothing to close, whatever is left in column 3, which no
    // longer stands.
    EXPECT_TRUE(Clear(board).empty());
    EXPECT_EQ(board.BoardGrid, closed.BoardGrid);
    EXPECT_EQ(board.gblColsLeft, 2);
}

TEST(RemoveOneCard, EveryCardOfADealLeavesTheBoardConsistent) {
    Board board = FullDeal();
    // Take cards from a spread of places until the board is empty.
    int step = 0;
    while (board.gblCardsOnBoard > 0) {
        // Step 0 takes column 1, row 7; with eight full columns step 3 takes column 4, row 4, and
        // step 6 column 7, row 1. Neither modulo divides by zero while cards remain and standing
        // columns are not empty.
        const int column = step % board.gblColsLeft + 1;
        const int row = board.gblNumRows - (step % board.gblColCount[column]);
        Clear(board, {board.BoardGrid[column][row]});
        ExpectConsistent(board);
        step += 3;
        // Stops at the first inconsistent board, on which the choice of the next card could no
        // longer be relied on.
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(board.gblColsLeft, 0);
}

}  // namespace
}  // namespace zandrel

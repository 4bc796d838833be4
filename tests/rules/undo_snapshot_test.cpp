/*
 * Plays cards on small boards, undoes the play and checks what comes back and what does not. Play
 * sets the tally and the board aside just before an accepted play changes them, and RestoreUndo
 * later writes them back from the same snapshot. A refused play leaves that snapshot alone, so
 * undo reaches back to the last accepted one.
 */
#include "rules/undo_snapshot.h"

#include <gtest/gtest.h>

#include "board/deal.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;
using testing::MarkCards;

// Plays the marked cards the way the play request does, keeping the undo
// snapshot of an accepted play.
class UndoFixture : public ::testing::Test {
  protected:
    // Returns false for a refused play before the snapshot is touched, and leaves the cards
    // marked. Tests use this to put a failed attempt between a play and its undo.
    bool Play(std::initializer_list<CardId> cards) {
        MarkCards(board, cards);
        const Judgement judgement = Judge(board, board.Selection);
        if (!judgement.accepted()) {
            return false;
        }
        // Both saves must come before ApplyPlay, which changes the board and the tally in place;
        // saved later, undo would restore the state after the play.
        snapshot.tally = SetAsideTally(tally, board);
        // The cards are still marked at this point, yet the restored board is expected to carry no
        // marks.
        SaveUndoBoard(board, snapshot);
        ApplyPlay(board, tally, judgement);
        return true;
    }

    // Everything undo puts back, for comparing two boards.
    static void ExpectSameBoard(const Board& expected, const Board& actual) {
        // The whole grid is compared first, which also covers columns past gblColsLeft; the loops
        // below then check the data kept per column and per card.
        EXPECT_EQ(actual.BoardGrid, expected.BoardGrid);
        EXPECT_EQ(actual.gblColsLeft, expected.gblColsLeft);
        EXPECT_EQ(actual.gblCardsOnBoard, expected.gblCardsOnBoard);
        for (int c = 1; c <= expected.gblColsLeft; ++c) {
            EXPECT_EQ(actual.gblColCount[c], expected.gblColCount[c]) << "column " << c;
            for (int r = 1; r <= 7; ++r) {
                const CardId k = expected.BoardGrid[c][r];
                if (k == kNoCard) {
                    continue;
                }
                EXPECT_EQ(actual.cards.GetCardX(k), expected.cards.GetCardX(k)) << k;
                EXPECT_EQ(actual.cards.GetCardY(k), expected.cards.GetCardY(k)) << k;
                // User3 and User4 are held against the loop's own column and row, so a card must
                // agree with the grid cell it lies in, not merely with the earlier board.
                EXPECT_EQ(actual.cards.GetUser3(k), c) << k;
                EXPECT_EQ(actual.cards.GetUser4(k), r) << k;
                EXPECT_EQ(actual.cards.GetUser2(k), 0) << k;
                EXPECT_EQ(actual.cards.IsBlocked(k), expected.cards.IsBlocked(k)) << k;
                EXPECT_TRUE(actual.cards.IsOnTable(k)) << k;
            }
        }
        // Compared with an empty selection rather than with the expected board's, since undo drops
        // marks instead of restoring them.
        EXPECT_EQ(actual.Selection, (std::array<CardId, 5>{}));
        EXPECT_EQ(actual.gblSelectedCount, 0);
    }

    Board board;
    GameTally tally;
    // GoogleTest builds a new fixture for each test, so this holds no play until Play first
    // succeeds.
    UndoSnapshot snapshot;
};

// Jokers shift down by 57 to follow directly on the 52 ordinary cards: 110 becomes 53 and 113
// becomes 56. Ordinary numbers and the empty cell's 0 stay as they are, so the mapping can be
// turned round without loss.
TEST(UndoNumbers, JokersAreKeptAs53To56) {
    EXPECT_EQ(UndoNumberOf(110), 53);
    EXPECT_EQ(UndoNumberOf(113), 56);
    EXPECT_EQ(UndoNumberOf(52), 52);
    EXPECT_EQ(UndoNumberOf(kNoCard), 0);
    for (CardId k : {CardId{1}, CardId{52}, CardId{110}, CardId{111}, CardId{112}, CardId{113}}) {
        EXPECT_EQ(CardIdOfUndoNumber(UndoNumberOf(k)), k);
    }
}

TEST_F(UndoFixture, RightAfterTheDealNothingHappens) {
    SeededRandom random(3);
    DealWholeBoard(board, random);
    const Board before = board;
    tally.gblGameScore = 0;
    // No play has been set aside yet, so the restore must report false and leave the dealt board
    // as it was.
    EXPECT_FALSE(RestoreUndo(snapshot, board, tally));
    EXPECT_EQ(board.BoardGrid, before.BoardGrid);
    EXPECT_EQ(board.gblColsLeft, 8);
}

TEST_F(UndoFixture, APairComesBackAfterARefusedPlayInBetween) {
    board = BoardFromText("9H 4C 9S 4D\n7H 7S 2D 5C");
    const Board before = board;
    ASSERT_TRUE(Play({CardFromText("7H"), CardFromText("7S")}));
    EXPECT_EQ(tally.gblGameScore, 50);
    // The 2D and 5C lie side by side but form no hand. Had this attempt overwritten the snapshot,
    // the undo below would not bring the sevens back.
    EXPECT_FALSE(Play({CardFromText("2D"), CardFromText("5C")}));
    EXPECT_EQ(board.gblSelectedCount, 2) << "a refused play keeps its marks";

    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    ExpectSameBoard(before, board);
    EXPECT_EQ(tally.gblGameScore, 0);
    EXPECT_EQ(tally.gblHandsPlayed, 0);
    EXPECT_EQ(tally.gblHandCount[static_cast<int>(HandKind::OnePair)], 0);
    EXPECT_EQ(board.cards.GetUser2(CardFromText("2D")), 0);
}

// Playing both nines empties the middle column, so 6D slides from column 3 to column 2. Undo has
// to reopen the gap and move that card back, not just return the nines.
TEST_F(UndoFixture, AClosedColumnOpensAgainInItsOldPlace) {
    board = BoardFromText("2C 9H 3D\n5S 9S 6D");
    const Board before = board;
    ASSERT_TRUE(Play({CardFromText("9H"), CardFromText("9S")}));
    ASSERT_EQ(board.gblColsLeft, 2);
    EXPECT_EQ(board.cards.GetUser3(CardFromText("6D")), 2);

    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    ExpectSameBoard(before, board);
    EXPECT_EQ(board.gblColsLeft, 3);
}

TEST_F(UndoFixture, AJokerPlayComesBackWithItsOwnNumber) {
    board = BoardFromText("5H X\n2C 8D");
    const Board before = board;
    ASSERT_TRUE(Play({kFirstDealtJoker, CardFromText("8D")}));
    EXPECT_EQ(board.gblCardsOnBoard, 2);
    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    ExpectSameBoard(before, board);
    EXPECT_EQ(board.BoardGrid[2][6], kFirstDealtJoker);
    // The snapshot still holds its grid after the restore, with joker 110 stored there as 53.
    EXPECT_EQ(snapshot.gblUndoGrid[2][6], 53);
}

TEST_F(UndoFixture, ReachingTheEntryFeeIsTakenBackWithThePlay) {
    board = BoardFromText("TS JS QS KS AS 4D");
    tally.gblGameScore = 0;
    ASSERT_TRUE(Play({CardFromText("TS"), CardFromText("JS"), CardFromText("QS"),
                      CardFromText("KS"), CardFromText("AS")}));
    // The check runs after the play, so the snapshot was taken before the score could reach the
    // mark; undo must clear the flag along with the points.
    EXPECT_TRUE(CheckScoreNeeded(tally));
    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    EXPECT_FALSE(tally.gblScoreNeededReached);
    EXPECT_EQ(tally.gblGameScore, 0);
    EXPECT_EQ(board.gblColsLeft, 6);
}

TEST_F(UndoFixture, TheClockIsNotGivenBack) {
    board = BoardFromText("7H 7S 2D");
    tally.gblElapsedSeconds = 40;
    ASSERT_TRUE(Play({CardFromText("7H"), CardFromText("7S")}));
    // The snapshot was taken at 40 seconds, so a restore that copied the whole tally back would
    // fail here.
    tally.gblElapsedSeconds = 90;
    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    EXPECT_EQ(tally.gblElapsedSeconds, 90);
}

TEST_F(UndoFixture, MarksMadeAfterThePlayAreDropped) {
    board = BoardFromText("7H 7S 2D 5C");
    ASSERT_TRUE(Play({CardFromText("7H"), CardFromText("7S")}));
    // A mark is recorded in the card's User2, in the selected count and in the card's selection
    // slot, and undo has to clear all three.
    MarkCards(board, {CardFromText("2D")});
    EXPECT_TRUE(RestoreUndo(snapshot, board, tally));
    EXPECT_EQ(board.cards.GetUser2(CardFromText("2D")), 0);
    EXPECT_EQ(board.gblSelectedCount, 0);
    EXPECT_EQ(board.gblSelectionSlot[CardFromText("2D")], 0);
}

}  // namespace
}  // namespace zandrel

/*
 * Pins down where the keyboard's frame goes on the board: the card one arrow step away, the
 * substitute for a cell without a card, and the frame's path through a play. The first half calls
 * free functions on boards written as text, whose last line is row 7. The second half drives one
 * KeyboardFocus over a changing board: Hide sets or keeps the place, the next Step shows the frame
 * there without moving, and Follow is called as the board changes so that the frame keeps to its
 * card or passes to a neighbour.
 */
#include "board/keyboard_focus.h"

#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "board/removal.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::BoardToText;
using testing::CardFromText;
using testing::MarkCards;

// Column 2 has just run empty (its closing is still to come), columns 7 and 8
// closed earlier, and the tops of the columns are empty cells.
constexpr const char* kGappedBoard =
    "KC .  .  QD .  X \n"
    "7H .  9S 4D .  3S\n"
    "8H .  TS 5D 2H 4S\n"
    "9H .  JS 6D 3H 5S\n";

// The board texts write the joker as X, which is turned into its card id here instead of going
// through CardFromText.
CardId Card(const std::string& text) {
    return text == "X" ? kFirstDealtJoker : CardFromText(text);
}

const char* StepName(FocusStep step) {
    switch (step) {
        case FocusStep::Left:
            return "Left";
        case FocusStep::Right:
            return "Right";
        case FocusStep::Up:
            return "Up";
        case FocusStep::Down:
            return "Down";
    }
    // Reached by none of the four steps; it gives the function a value on every path.
    return "";
}

// The why text is printed with the board when a case fails, so it should name the rule that the
// case stands for.
struct StepCase {
    const char* from;
    FocusStep step;
    const char* to;
    const char* why;
};

class NextFocusCardTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(NextFocusCardTest, LandsOnTheExpectedCard) {
    const StepCase& c = GetParam();
    const Board board = BoardFromText(kGappedBoard);
    EXPECT_EQ(NextFocusCard(board, Card(c.from), c.step), Card(c.to)) << c.why << "\n"
                                                                      << BoardToText(board);
}

// The four text lines are rows 4 to 7. KC stands in column 1, row 4: going right, column 2 is
// empty and column 3 begins with 9S in row 5, so 9S is the nearest card. From X in column 6, row
// 4, columns 7 and 8 are empty, so the step wraps to column 1 and finds KC.
INSTANTIATE_TEST_SUITE_P(
    GappedBoard, NextFocusCardTest,
    ::testing::Values(
        StepCase{"9H", FocusStep::Up, "8H", "up the column"},
        StepCase{"8H", FocusStep::Down, "9H", "down the column"},
        StepCase{"KC", FocusStep::Up, "9H", "the top card wraps to the bottom card"},
        StepCase{"9H", FocusStep::Down, "KC", "the bottom card wraps to the top card"},
        StepCase{"9S", FocusStep::Up, "JS", "the empty cell above the top card is skipped"},
        StepCase{"JS", FocusStep::Down, "9S", "wraps to the top card, not to an empty cell"},
        StepCase{"8H", FocusStep::Right, "TS", "the empty column is skipped, same row"},
        StepCase{"9S", FocusStep::Left, "7H", "the empty column is skipped going left"},
        StepCase{"KC", FocusStep::Right, "9S", "no card in that row: the nearest one"},
        StepCase{"QD", FocusStep::Right, "2H", "a short column: its top card"},
        StepCase{"X", FocusStep::Right, "KC", "the closed columns are skipped, wrapping"},
        StepCase{"KC", FocusStep::Left, "X", "wraps from the first column to the last"},
        StepCase{"5S", FocusStep::Right, "9H", "bottom row wraps to the bottom row"},
        StepCase{"2H", FocusStep::Up, "3H", "a two-card column wraps"}),
    [](const ::testing::TestParamInfo<StepCase>& info) {
        // Test names must be unique within the suite, so no two cases may share card, step and
        // target. The first case becomes 9H_Up_8H.
        std::string name =
            std::string(info.param.from) + "_" + StepName(info.param.step) + "_" + info.param.to;
        for (char& ch : name) {
            // std::isalnum is undefined for negative values other than EOF, so a char, which may
            // be signed, is cast first.
            if (!std::isalnum(static_cast<unsigned char>(ch))) {
                ch = '_';
            }
        }
        return name;
    });

TEST(NextFocusCard, ALoneCardStaysWhereItIs) {
    const Board board = BoardFromText("7H\n");
    for (const FocusStep step :
         {FocusStep::Left, FocusStep::Right, FocusStep::Up, FocusStep::Down}) {
        EXPECT_EQ(NextFocusCard(board, Card("7H"), step), Card("7H"));
    }
}

TEST(NextFocusCard, FromACardOffTheBoardStartsAtTheFirstCard) {
    const Board board = BoardFromText(kGappedBoard);
    // AS is not in the board text, so there is no place to step from and the direction does not
    // matter.
    EXPECT_EQ(NextFocusCard(board, Card("AS"), FocusStep::Right), Card("9H"));
    EXPECT_EQ(NextFocusCard(board, kNoCard, FocusStep::Down), Card("9H"));
}

TEST(CardNearestTo, EmptyColumnLooksRightThenLeft) {
    const Board board = BoardFromText(kGappedBoard);
    // The arguments are column, then row. Column 2 is empty, so column 3 is looked at in the same
    // row 7, which holds JS. For column 7 there is nothing to the right, so column 6 gives X in
    // row 4.
    EXPECT_EQ(CardNearestTo(board, 2, 7), Card("JS")) << "the column that will slide in";
    EXPECT_EQ(CardNearestTo(board, 7, 4), Card("X")) << "past the last standing column";
    EXPECT_EQ(CardNearestTo(board, 4, 1), Card("QD")) << "above the top card";
    EXPECT_EQ(CardNearestTo(Board{}, 3, 3), kNoCard) << "an empty board";
}

TEST(FirstFocusCard, IsTheUncoveredCardOfTheFirstColumnWithCards) {
    EXPECT_EQ(FirstFocusCard(BoardFromText(kGappedBoard)), Card("9H"));
    EXPECT_EQ(FirstFocusCard(BoardFromText(".  KD\n.  7S\n")), Card("7S"));
    EXPECT_EQ(FirstFocusCard(Board{}), kNoCard);
}

TEST(VisibleCardArea, CoveredCardShowsItsStripUncoveredItsWholeFace) {
    const Board board = BoardFromText(kGappedBoard);
    // 8H is on the third of the four lines, row 6, and 9H lies over it, leaving a strip one row
    // offset high.
    const CardArea covered = VisibleCardArea(board, Card("8H"));
    EXPECT_EQ(covered.x, board.CellX(1));
    EXPECT_EQ(covered.y, board.CellY(6));
    EXPECT_EQ(covered.width, board.gblCardWidth);
    EXPECT_EQ(covered.height, board.gblRowOffset);
    const CardArea bottom = VisibleCardArea(board, Card("9H"));
    EXPECT_EQ(bottom.y, board.CellY(7));
    EXPECT_EQ(bottom.height, board.gblCardHeight);
}

class KeyboardFocusTest : public ::testing::Test {
  protected:
    // A play as the window makes it: the cards leave, then columns close up.
    void Play(std::initializer_list<const char*> cards) {
        std::vector<CardId> played;
        for (const char* text : cards) {
            MarkCards(board_, {Card(text)});
            played.push_back(Card(text));
        }
        board_.gblCardsOnBoard -= static_cast<int>(cards.size());
        BoardClearing clearing(board_, played);
        while (std::optional<BoardMove> move = clearing.Next()) {
            // Follow runs before a column closes, while the emptied column still stands and the
            // columns to its right keep their numbers, and again after a card leaves. The call
            // after the loop shows the focus the settled board.
            if (move->kind == BoardMove::Kind::ColumnCloses) {
                focus_.Follow(board_);
            }
            clearing.Make(*move);
            if (move->kind == BoardMove::Kind::CardLeaves) {
                focus_.Follow(board_);
            }
        }
        focus_.Follow(board_);
    }

    void FocusOn(const char* text) {
        // The first step after Hide shows the frame without moving it, so Up still lands on the
        // named card. A failed ASSERT returns from this helper only, not from the test that called
        // it.
        focus_.Hide(board_, Card(text));
        focus_.Step(board_, FocusStep::Up);
        ASSERT_TRUE(focus_.shown());
        ASSERT_EQ(focus_.card(), Card(text));
    }

    Board board_ = BoardFromText(
        "KC .  QD .  X \n"
        "7H 9S 4D .  3S\n"
        "8H TS 5D .  4S\n"
        "9H JS 6D 3H 5S\n");
    KeyboardFocus focus_;
};

TEST_F(KeyboardFocusTest, HiddenUntilTheFirstArrowWhichShowsWithoutMoving) {
    EXPECT_FALSE(focus_.shown());
    focus_.Step(board_, FocusStep::Right);
    EXPECT_TRUE(focus_.shown());
    EXPECT_EQ(focus_.card(), Card("9H"));
    focus_.Step(board_, FocusStep::Right);
    EXPECT_EQ(focus_.card(), Card("JS"));
}

TEST_F(KeyboardFocusTest, AMouseClickHidesTheFrameAndTheNextArrowStartsAtTheClickedCard) {
    focus_.Step(board_, FocusStep::Right);
    focus_.Hide(board_, Card("4D"));
    EXPECT_FALSE(focus_.shown());
    focus_.Step(board_, FocusStep::Down);
    EXPECT_TRUE(focus_.shown());
    EXPECT_EQ(focus_.card(), Card("4D"));
}

TEST_F(KeyboardFocusTest, AClickOnNoCardKeepsThePlace) {
    FocusOn("TS");
    focus_.Hide(board_);
    focus_.Step(board_, FocusStep::Left);
    EXPECT_EQ(focus_.card(), Card("TS"));
}

TEST_F(KeyboardFocusTest, StaysOnItsCardWhenTheCardBelowLeaves) {
    FocusOn("7H");
    Play({"8H", "9H"});
    EXPECT_EQ(focus_.card(), Card("7H"));
    EXPECT_TRUE(focus_.shown());
    // 7H starts in row 5; with two cards gone from under it, it drops to row 7, which GetUser4
    // gives.
    EXPECT_EQ(board_.cards.GetUser4(Card("7H")), 7) << BoardToText(board_);
}

TEST_F(KeyboardFocusTest, APlayedCardHandsTheFrameToTheCardThatDropsIntoItsCell) {
    // 5D is in column 3, row 6, with 4D right above it; once 5D is gone, 4D falls into row 6.
    FocusOn("5D");
    Play({"5D", "5S"});
    EXPECT_EQ(focus_.card(), Card("4D")) << BoardToText(board_);
}

TEST_F(KeyboardFocusTest, FollowsItsCardWhenAColumnToTheLeftCloses) {
    FocusOn("5S");
    Play({"3H", "3S"});
    EXPECT_EQ(focus_.card(), Card("5S"));
    // 3H is the only card of column 4, so that column closes and 5S moves from column 5 to column
    // 4, as GetUser3 tells.
    EXPECT_EQ(board_.cards.GetUser3(Card("5S")), 4) << BoardToText(board_);
}

TEST_F(KeyboardFocusTest, AnEmptiedColumnHandsTheFrameToTheColumnThatSlidesIn) {
    FocusOn("3H");
    Play({"3H", "3S"});
    EXPECT_EQ(focus_.card(), Card("5S")) << BoardToText(board_);
}

TEST_F(KeyboardFocusTest, TheLastColumnEmptiedHandsTheFrameToTheColumnOnItsLeft) {
    // Column 2 is the last one with cards here. Once it is empty nothing can slide in from the
    // right, so the search turns left and finds 9H in the same row 7.
    board_ = BoardFromText("KC 5S\n9H 5D\n");
    FocusOn("5D");
    Play({"5D", "5S"});
    EXPECT_EQ(focus_.card(), Card("9H")) << BoardToText(board_);
}

TEST_F(KeyboardFocusTest, AnEmptiedBoardHidesTheFrame) {
    board_ = BoardFromText("5S 5D\n");
    FocusOn("5S");
    Play({"5D", "5S"});
    EXPECT_FALSE(focus_.shown());
    EXPECT_EQ(focus_.card(), kNoCard);
}

TEST_F(KeyboardFocusTest, ANewDealForgetsTheCard) {
    FocusOn("TS");
    // After a plain Hide the next step would show TS again; after Reset it begins at the first
    // focus card, 9H.
    focus_.Reset();
    EXPECT_FALSE(focus_.shown());
    focus_.Step(board_, FocusStep::Down);
    EXPECT_EQ(focus_.card(), Card("9H"));
}

}  // namespace
}  // namespace zandrel

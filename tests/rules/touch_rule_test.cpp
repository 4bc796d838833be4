/*
 * Lays three-row boards from text, marks cards on them and checks both how many touches are
 * counted and whether the marks are refused. The marks go straight into the board's Selection,
 * which is then read twice, by CheckMarkedCardsTouch and by Judge, and the two must agree. One
 * parameterised body serves the whole table, so a new shape needs just a new TouchCase row.
 */
#include "rules/touch_rule.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "rules/judge.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;

constexpr const char* kPlainBoard =
    "AC 2C 3C 4C\n"
    "5D 6D 7D 8D\n"
    "9H TH JH QH\n";

// The jokers are 110 (row 5), 111 (row 6) and 112 (bottom row), written X0..X2.
constexpr const char* kJokerBoard =
    "AC 2C X  4C\n"
    "5D X  7D 8D\n"
    "9H TH JH X\n";

struct TouchCase {
    const char* name;
    const char* board;
    const char* marked;
    int colsLeft;  // 0 keeps the board's own
    // A touching pair counts from both sides: two cards give 2, an L of three gives 4, a block of
    // four gives 8. A refused play is expected to report 0, even where some of its cards touch.
    int expectedValid;
    // Kept apart from the count because 0 is ambiguous: a corner pair gives 0 and is refused,
    // while an empty selection gives 0 and is not.
    bool refused;
};

// GoogleTest prints a failing parameter through this operator, so a failure shows the case name
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << c.name;
}

// Keeps the written order, which lets a case show that order does not matter. A joker needs its
// digit: X2 becomes 110 + 2 = 112.
std::vector<CardId> ReadMarks(const char* text) {
    std::vector<CardId> cards;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        cards.push_back(token[0] == 'X' ? static_cast<CardId>(kFirstDealtJoker + (token[1] - '0'))
                                        : CardFromText(token));
    }
    return cards;
}

class TouchShapes : public ::testing::TestWithParam<TouchCase> {};

TEST_P(TouchShapes, CountsTouchingPairsAndRefusesShortfalls) {
    const TouchCase& shape = GetParam();
    Board board = BoardFromText(shape.board);
    if (shape.colsLeft > 0) {
        // Narrows the standing columns only after the cards are laid, so column 4 still holds
        // cards that must not count as neighbours.
        board.gblColsLeft = shape.colsLeft;
    }
    int slot = 0;
    for (CardId k : ReadMarks(shape.marked)) {
        // Selection has five slots, so a case may mark at most five cards.
        board.Selection[slot++] = k;
    }
    const TouchCheck check = CheckMarkedCardsTouch(board, board.Selection);
    EXPECT_EQ(check.gblPlayValid, shape.expectedValid);
    EXPECT_EQ(check.refused, shape.refused);
    const Judgement judgement = Judge(board, board.Selection);
    EXPECT_EQ(judgement.touching, shape.expectedValid);
    EXPECT_EQ(judgement.refusal == Refusal::NotTouching, shape.refused);
    // Nothing to play at all is neither judged nor refused.
    EXPECT_EQ(judgement.result.has_value(), shape.refused || shape.expectedValid > 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, TouchShapes,
    ::testing::Values(
        TouchCase{"SideBySide", kPlainBoard, "AC 2C", 0, 2, false},
        TouchCase{"OneAboveTheOther", kPlainBoard, "6D TH", 0, 2, false},
        TouchCase{"CornerOnly", kPlainBoard, "AC 6D", 0, 0, true},
        TouchCase{"LShape", kPlainBoard, "AC 5D 6D", 0, 4, false},
        TouchCase{"RowWithAGap", kPlainBoard, "5D 6D 8D", 0, 0, true},
        TouchCase{"FourInARow", kPlainBoard, "9H TH JH QH", 0, 6, false},
        TouchCase{"BlockOfFourAndAFarCard", kPlainBoard, "AC 2C 5D 6D QH", 0, 8, false},
        TouchCase{"BlockOfFourAndAFarCardInAnyOrder", kPlainBoard, "QH 6D AC 5D 2C", 0, 8, false},
        TouchCase{"TwoApartPairs", kPlainBoard, "AC 2C 7D 8D", 0, 0, true},
        TouchCase{"NothingMarked", kPlainBoard, "", 0, 0, false},
        TouchCase{"OneOrdinaryCard", kPlainBoard, "6D", 0, 0, false},
        TouchCase{"NoRightNeighbourPastTheStandingColumns", kPlainBoard, "3C 4C", 3, 0, true},
        TouchCase{"LoneJokerAboveTheBottom", kJokerBoard, "X1", 0, 1, false},
        TouchCase{"LoneJokerOnTheBottom", kJokerBoard, "X2", 0, 1, false},
        TouchCase{"BottomJokerWithAFarCard", kJokerBoard, "X2 AC", 0, 1, false},
        TouchCase{"FarCardThenBottomJoker", kJokerBoard, "AC 2C 5D 9H X2", 0, 1, false},
        TouchCase{"RaisedJokerWithACardTwoAway", kJokerBoard, "X1 8D", 0, 0, true},
        TouchCase{"RaisedJokerWithATouchingCard", kJokerBoard, "X1 5D", 0, 2, false},
        TouchCase{"TwoJokersAtACorner", kJokerBoard, "X0 X1", 0, 0, true},
        TouchCase{"JokerAmongThreeTouching", kJokerBoard, "X0 2C AC", 0, 4, false},
        TouchCase{"JokerAmongThreeApart", kJokerBoard, "X0 AC 8D", 0, 0, true}));

}  // namespace
}  // namespace zandrel

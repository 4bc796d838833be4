/*
 * Plays marked cards on small boards written as text and checks what the play does to the board,
 * the tally and the report. Judge must run first, because ApplyPlay and PlayInProgress both work
 * from its Judgement and change the board and tally they are given. The table checks the order of
 * removals and column closings, then ExpectBoardAgrees tests the whole grid against the cards' own
 * fields. The last two tests hold a refused judgement to no change, and the step-by-step play to
 * the same end as the single call.
 */
#include "rules/apply_play.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "rules/judge.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::BoardToText;
using testing::CardFromText;

// Reads card names parted by spaces, keeping their order. Each X takes the next joker id from
// kFirstDealtJoker up, so a second X names a different joker.
std::vector<CardId> CardsOf(const char* text) {
    std::vector<CardId> cards;
    std::istringstream in(text);
    CardId joker = kFirstDealtJoker;
    for (std::string token; in >> token;) {
        cards.push_back(token == "X" ? joker++ : CardFromText(token));
    }
    return cards;
}

// Each card's fields and place agree with the grid, and the counts with the columns.
void ExpectBoardAgrees(const Board& board) {
    int total = 0;
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        int cards = 0;
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                // Row numbers grow downwards, so empty cells may come only before the first card
                // of a column. Once cards is above zero, an empty cell means a card failed to
                // drop.
                EXPECT_EQ(cards, 0) << "a hole below a card\n" << BoardToText(board);
                continue;
            }
            cards += 1;
            EXPECT_EQ(board.cards.GetUser3(k), c) << k;
            EXPECT_EQ(board.cards.GetUser4(k), r) << k;
            EXPECT_EQ(board.cards.GetCardX(k), board.CellX(c)) << k;
            EXPECT_EQ(board.cards.GetCardY(k), board.CellY(r)) << k;
        }
        EXPECT_EQ(board.gblColCount[c], cards) << "column " << c;
        total += cards;
    }
    EXPECT_EQ(total, board.gblCardsOnBoard);
}

// One expected column closing. The column number counts from the grid as it stands at that moment,
// after earlier closings have moved columns left; lastMovedColumn is the rightmost column then
// standing.
struct Closed {
    int column;
    int lastMovedColumn;
    bool sound;
};

struct ApplyCase {
    const char* name;
    const char* board;
    const char* marks;  // in Selection slot order
    const char* removedCards;
    // Needs one entry for each card named in removedCards, since the test reads both by the same
    // index.
    std::vector<RemovalScreenCase> screenCases;
    std::vector<Closed> closings;
    int colsLeft;
    int score;
};

std::ostream& operator<<(std::ostream& out, const ApplyCase& c) {
    return out << c.name;
}

class ApplyPlayReports : public ::testing::TestWithParam<ApplyCase> {};

TEST_P(ApplyPlayReports, WhatLeftWhatDroppedAndWhichColumnsClosedInOrder) {
    const ApplyCase& play = GetParam();
    Board board = BoardFromText(play.board);
    const int cardsBefore = board.gblCardsOnBoard;
    const std::vector<CardId> marks = CardsOf(play.marks);
    const Judgement judgement = Judge(board, marks);
    ASSERT_TRUE(judgement.accepted());
    GameTally tally;
    const PlayReport report = ApplyPlay(board, tally, judgement);

    const std::vector<CardId> removed = CardsOf(play.removedCards);
    // The sizes must match before the loop indexes Removals(), so a difference stops the test
    // here.
    ASSERT_EQ(report.Removals().size(), removed.size());
    for (std::size_t i = 0; i < removed.size(); ++i) {
        EXPECT_EQ(report.Removals()[i].card, removed[i]) << i;
        EXPECT_EQ(report.Removals()[i].screenCase, play.screenCases[i]) << i;
    }
    ASSERT_EQ(report.Closings().size(), play.closings.size());
    for (std::size_t i = 0; i < play.closings.size(); ++i) {
        EXPECT_EQ(report.Closings()[i].column, play.closings[i].column) << i;
        EXPECT_EQ(report.Closings()[i].lastMovedColumn, play.closings[i].lastMovedColumn) << i;
        EXPECT_EQ(report.Closings()[i].columnGoneSound, play.closings[i].sound) << i;
    }
    EXPECT_EQ(board.gblColsLeft, play.colsLeft);
    EXPECT_EQ(tally.gblGameScore, play.score);
    EXPECT_EQ(board.gblCardsOnBoard, cardsBefore - static_cast<int>(marks.size()));
    for (CardId k : marks) {
        // Taking a card off the grid is not enough: its own x must also go to zero or below.
        EXPECT_LE(board.cards.GetCardX(k), 0) << "a played card is still on the board: " << k;
    }
    ExpectBoardAgrees(board);
}

using Case = RemovalScreenCase;

// In MiddleColumnClosesWithTheSound, 9H leaves with 9S still under it, so it is an UpperCard; 9S
// is then alone and its removal is ColumnEmptied. Column 2 closes and column 3 moves into its
// place. In TwoColumnsCloseInOneSweepWithOneSound the second closing is also reported as column 2,
// because the first has already moved that column there, and the last column is then 3 instead of
// 4. Only the first closing carries the sound, and a closing at the far right has none.
INSTANTIATE_TEST_SUITE_P(
    Plays, ApplyPlayReports,
    ::testing::Values(
        ApplyCase{"PairAtTheFootOfTwoColumns",
                  "2C 3D\n9H 9S",
                  "9H 9S",
                  "9H 9S",
                  {Case::BottomCard, Case::BottomCard},
                  {},
                  2,
                  50},
        ApplyCase{"CoveredCardFirstThenTheOneBelowIt",
                  "2C .\n9H 4C\n9S 5D",
                  "9H 9S",
                  "9H 9S",
                  {Case::UpperCard, Case::BottomCard},
                  {},
                  2,
                  50},
        ApplyCase{"MiddleColumnClosesWithTheSound",
                  "AC 9H 3D\n5S 9S 6D",
                  "9H 9S",
                  "9H 9S",
                  {Case::UpperCard, Case::ColumnEmptied},
                  {{2, 3, true}},
                  2,
                  50},
        ApplyCase{"TwoColumnsCloseInOneSweepWithOneSound",
                  "2C 9H 9S 5C",
                  "9H 9S",
                  "9H 9S",
                  {Case::ColumnEmptied, Case::ColumnEmptied},
                  {{2, 4, true}, {2, 3, false}},
                  2,
                  50},
        ApplyCase{"TheLastColumnGoesWithoutASound",
                  "3C 9H\n4C 9S",
                  "9H 9S",
                  "9H 9S",
                  {Case::UpperCard, Case::ColumnEmptied},
                  {{2, 2, false}},
                  1,
                  50},
        ApplyCase{"SlotOrderDecidesWhichCardLeavesFirst",
                  "2C .\n9H 4C\n9S 5D",
                  "9S 9H",
                  "9S 9H",
                  {Case::BottomCard, Case::BottomCard},
                  {},
                  2,
                  50},
        ApplyCase{"ALoneJokerScoresNothing", "AC X\n2C 3D", "X", "X", {Case::UpperCard}, {}, 2, 0},
        ApplyCase{"ABottomJokerTakesAFarCard",
                  "AC 5H 7D\nX  3D 8S",
                  "X 8S",
                  "X 8S",
                  {Case::BottomCard, Case::BottomCard},
                  {},
                  3,
                  0},
        ApplyCase{"AFullHouseEmptiesFiveColumns",
                  "KH KS KD 5C 5D 2H",
                  "KH KS KD 5C 5D",
                  "KH KS KD 5C 5D",
                  {Case::ColumnEmptied, Case::ColumnEmptied, Case::ColumnEmptied,
                   Case::ColumnEmptied, Case::ColumnEmptied},
                  {{1, 6, true}, {1, 5, false}, {1, 4, false}, {1, 3, false}, {1, 2, false}},
                  1,
                  250}),
    [](const auto& info) { return std::string(info.param.name); });

// The three sets fail for different reasons: 9H 4C touch but make no hand, 9H 9D meet only at a
// corner, and X 9H 9S puts a joker among three cards.
TEST(ApplyPlay, ARefusedJudgementChangesNothing) {
    for (const char* marks : {"9H 4C", "9H 9D", "X 9H 9S"}) {
        Board board = BoardFromText("X  9H 4C\n9D 9S 5D");
        const Board before = board;
        GameTally tally;
        const Judgement judgement = Judge(board, CardsOf(marks));
        ASSERT_TRUE(judgement.refusal) << marks;
        const PlayReport report = ApplyPlay(board, tally, judgement);
        EXPECT_TRUE(report.Removals().empty()) << marks;
        EXPECT_TRUE(report.Closings().empty()) << marks;
        EXPECT_EQ(board.BoardGrid, before.BoardGrid) << marks;
        EXPECT_EQ(board.gblCardsOnBoard, before.gblCardsOnBoard) << marks;
        EXPECT_EQ(tally.gblGameScore, 0) << marks;
    }
}

// The window's way through the same play, one move at a time, ends where the
// whole play at once does, and is told of each closing before the columns move.
TEST(PlayInProgress, MoveByMoveEndsWhereApplyPlayDoes) {
    // Both nines stand alone in their columns, so the play takes four moves, two removals and two
    // closings, and goes from four columns down to two.
    const Board laid = BoardFromText("KD .  .  4S\n2C 9H 9S 5C");
    const Judgement judgement = Judge(laid, CardsOf("9H 9S"));
    ASSERT_TRUE(judgement.accepted());
    Board atOnce = laid;
    GameTally atOnceTally;
    const PlayReport whole = ApplyPlay(atOnce, atOnceTally, judgement);

    Board stepped = laid;
    GameTally steppedTally;
    PlayInProgress play(stepped, steppedTally, judgement);
    EXPECT_EQ(steppedTally.gblGameScore, 50) << "the tally takes the hand at once";
    EXPECT_EQ(stepped.BoardGrid, laid.BoardGrid) << "the board waits for the moves";
    int moves = 0;
    while (std::optional<BoardMove> move = play.Next()) {
        // Read after Next() and before Make(), so the check below shows that it is Make() that
        // takes the column away.
        const int standing = stepped.gblColsLeft;
        play.Make(*move);
        EXPECT_EQ(stepped.gblColsLeft,
                  move->kind == BoardMove::Kind::ColumnCloses ? standing - 1 : standing);
        moves += 1;
    }
    EXPECT_EQ(moves, whole.removedCount + whole.closedCount);
    EXPECT_EQ(stepped.BoardGrid, atOnce.BoardGrid);
    EXPECT_EQ(stepped.gblColsLeft, atOnce.gblColsLeft);
    EXPECT_EQ(steppedTally.gblGameScore, atOnceTally.gblGameScore);
    EXPECT_EQ(whole.closedCount, 2);
    EXPECT_EQ(play.report().closedCount, whole.closedCount);
}

}  // namespace
}  // namespace zandrel

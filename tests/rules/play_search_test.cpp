/*
 * Runs the searches for possible plays on small boards written as text, rows from top to bottom. A
 * table gives the expected answer of each search for each board, and AnyPlayLeft must be true
 * exactly when at least one of them is. Further tests cover cells and cards no longer in play,
 * real deals, and the neighbour lookups at the edges.
 */
#include "rules/play_search.h"

#include <gtest/gtest.h>

#include "board/deal.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;

struct SearchCase {
    const char* name;
    const char* board;
    bool joker, pair, twoPairs, flush, straight, highStraight;
};

std::ostream& operator<<(std::ostream& out, const SearchCase& c) {
    return out << c.name;
}

class Searches : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Searches, EachSearchAnswers) {
    const SearchCase& s = GetParam();
    const Board board = BoardFromText(s.board);
    EXPECT_EQ(JokerOnBoard(board), s.joker) << "joker";
    EXPECT_EQ(FindPair(board), s.pair) << "pair";
    EXPECT_EQ(FindTwoPairs(board), s.twoPairs) << "two pairs";
    EXPECT_EQ(FindFlush(board), s.flush) << "flush";
    EXPECT_EQ(FindStraight(board), s.straight) << "straight";
    EXPECT_EQ(FindHighStraight(board), s.highStraight) << "high straight";
    EXPECT_EQ(AnyPlayLeft(board),
              s.joker || s.pair || s.twoPairs || s.flush || s.straight || s.highStraight);
}

// Cards connect by their sides, not their corners, and a group may bend. In the seven-king board
// 7H, KD and 7S form a column and KC touches 7H, so two pairs connect although no equal cards
// touch. The six hearts are split into two and four by the club, so five never connect. With two
// jokers the fours and the jokers themselves make the two pairs. Ten to ace answers only the high
// search.
INSTANTIATE_TEST_SUITE_P(
    Boards, Searches,
    ::testing::Values(
        SearchCase{"PairOnlyAtACorner", "9H 4C\n2D 9S", false, false, false, false, false, false},
        SearchCase{"PairInAColumn", "7H\n7S", false, true, false, false, false, false},
        SearchCase{"KingBetweenSevensAndAKingBeside", "KC 7H\n2D KD\n4C 7S", false, false, true,
                   false, false, false},
        SearchCase{"NineFourNineFour", "9H 4C 9S 4D", false, false, true, false, false, false},
        SearchCase{"HeartsInAnL", "2H QC\n3H 8D\n4H 6H 9H", false, false, false, true, false,
                   false},
        SearchCase{"SixHeartsSplitByAClub", "2H 5H 7C 9H JH KH QH", false, false, false, false,
                   false, false},
        SearchCase{"ThreeToSevenMixed", "3C 4D 5H 6S 7C", false, false, false, false, true, false},
        SearchCase{"AceLow", "AC 2D 3H 4S 5C", false, false, false, false, true, false},
        SearchCase{"TenToAce", "TC JD QH KS AC", false, false, false, false, false, true},
        SearchCase{"SevenTooFarFromTwo", "2C 3D 4H 5S 7C", false, false, false, false, false,
                   false},
        SearchCase{"StraightDownAColumnAndAcross", "5D\n6C\n7H 8S 9D", false, false, false, false,
                   true, false},
        SearchCase{"JokerAlone", "X", true, false, false, false, false, false},
        SearchCase{"JokerBesideCardsWithNoPlay", "9H X\n2D 5S", true, false, false, false, false,
                   false},
        SearchCase{"TwoJokersAroundACardFindTwoPairs", "X 4C 9D\n7S X 4H", true, false, true, false,
                   false, false},
        SearchCase{"EmptyBoard", "", false, false, false, false, false, false}));

TEST(Searches, PastTheStandingColumnsNothingIsSeen) {
    Board board = BoardFromText("9H 4C 9S 9D");
    // Proves that the touching nines count while all four columns stand, so the later false comes
    // from the changes between.
    EXPECT_TRUE(FindPair(board));
    // A stale cell right of the standing columns, its card already off the board.
    board.gblColsLeft = 3;
    board.cards.SetCardX(CardFromText("9D"), CardTable::kOffBoard);
    EXPECT_FALSE(FindPair(board));
}

// The number of standing columns is left alone here, so only the parked position can keep these
// touching sevens from being found.
TEST(Searches, ParkedCardsAreNotStartCards) {
    Board board = BoardFromText("7H\n7S");
    board.cards.SetCardX(CardFromText("7H"), CardTable::kOffBoard);
    board.cards.SetCardX(CardFromText("7S"), CardTable::kOffBoard);
    EXPECT_FALSE(FindPair(board));
}

TEST(Searches, AFreshDealAlwaysHasAPlay) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Board board;
        SeededRandom random(seed);
        DealWholeBoard(board, random);
        // The seed is printed on failure, so the deal that broke the rule can be repeated.
        EXPECT_TRUE(AnyPlayLeft(board)) << seed;
        EXPECT_TRUE(JokerOnBoard(board)) << seed;
    }
}

// In a two by two board the two opposite corners together touch all four edges, and their inner
// sides show that real neighbours are still found.
TEST(Neighbours, EdgesGiveNoCard) {
    const Board board = BoardFromText("AC 2C\n3C 4C");
    const CardId topLeft = CardFromText("AC");
    const CardId bottomRight = CardFromText("4C");
    EXPECT_EQ(CardAbove(board, topLeft), kNoCard);
    EXPECT_EQ(CardLeft(board, topLeft), kNoCard);
    EXPECT_EQ(CardBelow(board, topLeft), CardFromText("3C"));
    EXPECT_EQ(CardRight(board, topLeft), CardFromText("2C"));
    EXPECT_EQ(CardBelow(board, bottomRight), kNoCard);
    EXPECT_EQ(CardRight(board, bottomRight), kNoCard);
    // kNoCard is accepted as input, so the result of a lookup that ran off an edge can be passed
    // on to this one.
    EXPECT_EQ(CardAbove(board, kNoCard), kNoCard);
}

}  // namespace
}  // namespace zandrel

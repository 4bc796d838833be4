/*
 * Checks that a deal number and a laid board belong together: a number lays the same grid each
 * time, a deal drawn from chance records the number that reproduces it, and typed text becomes a
 * number only inside the allowed range. The dealing tests lay fresh boards through NumberedBoard
 * and mostly compare whole grids. The pinned card lists guard the generator itself, since tests
 * that only repeat a deal would pass with any repeatable shuffle.
 */
#include "board/deal_number.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string_view>

#include "board/deal.h"

namespace zandrel {
namespace {

Board NumberedBoard(DealNumber number) {
    Board board;
    DealNumberedBoard(board, number);
    return board;
}

// gblDeckOrder is read from position 1, so array slot 0 takes position 1 and slot 7 takes position
// 8.
std::array<CardId, 8> FirstColumnAndNext(const Board& board) {
    std::array<CardId, 8> cards{};
    for (int i = 0; i < 8; ++i) {
        cards[i] = board.gblDeckOrder[i + 1];
    }
    return cards;
}

TEST(DealNumber, OneNumberLaysTheSameCardsEveryTime) {
    for (DealNumber number : {1u, 2u, 12345u, kLastDealNumber}) {
        const Board first = NumberedBoard(number);
        const Board again = NumberedBoard(number);
        EXPECT_EQ(first.BoardGrid, again.BoardGrid) << number;
        EXPECT_EQ(first.dealNumber, number);
    }
}

TEST(DealNumber, NeighbouringNumbersShuffleDifferently) {
    EXPECT_NE(NumberedBoard(1).BoardGrid, NumberedBoard(2).BoardGrid);
    EXPECT_NE(NumberedBoard(12345).BoardGrid, NumberedBoard(12346).BoardGrid);
}

// The generator is our own and works in whole numbers, so these cards are the
// same on every machine and in every build; a change here changes every deal a
// player has ever shared.
TEST(DealNumber, TheShuffleOfANumberNeverChanges) {
    EXPECT_EQ(FirstColumnAndNext(NumberedBoard(1)),
              (std::array<CardId, 8>{39, 13, 29, 48, 110, 16, 45, 7}));
    EXPECT_EQ(FirstColumnAndNext(NumberedBoard(12345)),
              (std::array<CardId, 8>{110, 39, 22, 45, 50, 31, 6, 37}));
}

TEST(DealNumber, ASameDealKeepsTheNumberAndTheCards) {
    Board board = NumberedBoard(777);
    // This must be a copy taken before the second deal, which works on the same board; a reference
    // would compare the grid with itself.
    const auto grid = board.BoardGrid;
    board.gblSameDeal = true;
    SeededRandom unused(3);
    DealWholeBoard(board, unused);
    EXPECT_EQ(board.dealNumber, 777u);
    EXPECT_EQ(board.BoardGrid, grid);
}

TEST(DealNumber, ADealDrawnFromChanceIsTheDealOfItsNumber) {
    Board drawn;
    SeededRandom random(8);
    DealWholeBoard(drawn, random);
    ASSERT_GE(drawn.dealNumber, kFirstDealNumber);
    ASSERT_LE(drawn.dealNumber, kLastDealNumber);
    EXPECT_EQ(drawn.BoardGrid, NumberedBoard(drawn.dealNumber).BoardGrid);
}

// A chance that gives fixed fractions, for the ends of the range.
class FixedRandom : public RandomSource {
  public:
    explicit FixedRandom(double value) : value_(value) {}
    void Randomize() override {}
    double Rnd() override { return value_; }

  private:
    double value_;
};

TEST(DealNumber, DrawnNumbersStayInTheRange) {
    // The last fraction is the largest double below 1, where scaling to the range is most likely
    // to round past the last number.
    for (double fraction : {0.0, 0.5, 0.9999999999999999}) {
        FixedRandom random(fraction);
        const DealNumber number = DrawDealNumber(random);
        EXPECT_GE(number, kFirstDealNumber) << fraction;
        EXPECT_LE(number, kLastDealNumber) << fraction;
    }
}

struct ParseCase {
    std::string_view text;
    std::optional<DealNumber> number;
};

class ParseDealNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseDealNumberTest, ReadsWhatThePlayerTyped) {
    EXPECT_EQ(ParseDealNumber(GetParam().text), GetParam().number) << GetParam().text;
}

// Spaces around the digits are accepted but not between them, so "  42 " gives 42 and "1 2" gives
// nothing. The last text does not fit in 64 bits, so it would catch an overflow that wraps round
// to a valid number.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDealNumberTest,
    ::testing::Values(ParseCase{"1", 1u}, ParseCase{"12345", 12345u}, ParseCase{"  42 ", 42u},
                      ParseCase{"999999999", 999999999u}, ParseCase{"1000000000", std::nullopt},
                      ParseCase{"0", std::nullopt}, ParseCase{"", std::nullopt},
                      ParseCase{"   ", std::nullopt}, ParseCase{"-5", std::nullopt},
                      ParseCase{"+5", std::nullopt}, ParseCase{"12a", std::nullopt},
                      ParseCase{"1 2", std::nullopt},
                      ParseCase{"99999999999999999999", std::nullopt}));

}  // namespace
}  // namespace zandrel

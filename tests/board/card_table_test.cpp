#include "board/card_library/card_table.h"

#include <gtest/gtest.h>

#include <set>

namespace zandrel {
namespace {

TEST(CardTable, CardZeroIsInert) {
    CardTable table;
    table.SetUser2(0, -1);
    table.SetUser3(0, 4);
    table.SetCardX(0, 300);
    table.AdjustCardBlocked(0, true);
    table.ReturnDrag(0, 10, 10);
    EXPECT_EQ(table.GetUser2(0), 0);
    EXPECT_EQ(table.GetUser3(0), 0);
    EXPECT_EQ(table.GetCardX(0), 0);
    EXPECT_FALSE(table.IsBlocked(0));
    EXPECT_EQ(table.InitDrag(15, 15), kNoCard);
}

TEST(CardTable, SetDefaultValuesUnmarksEveryCard) {
    CardTable table;
    for (CardId k : {CardId{1}, CardId{52}, CardId{110}, CardId{113}}) {
        table.SetUser2(k, -1);
    }
    table.SetDefaultValues();
    for (CardId k : {CardId{1}, CardId{52}, CardId{110}, CardId{113}}) {
        EXPECT_EQ(table.GetUser2(k), 0) << k;
    }
}

// One column of two cards at x = 100: card 5 covered at y = 50, card 9 uncovered
// at y = 100 (row offset 50), and card 20 alone in the next column.
class CardTableHitTest : public ::testing::TestWithParam<std::tuple<int, int, CardId>> {
  protected:
    void SetUp() override {
        table.SetOffSet(50);
        table.ReturnDrag(5, 100, 50);
        table.AdjustCardBlocked(5, true);
        table.ReturnDrag(9, 100, 100);
        table.AdjustCardBlocked(9, false);
        table.ReturnDrag(20, 171, 100);
        table.ReturnDrag(30, -100, -100);  // parked: off the board
    }
    CardTable table;
};

TEST_P(CardTableHitTest, PicksTheCardWhoseVisiblePartHoldsThePoint) {
    const auto [x, y, expected] = GetParam();
    EXPECT_EQ(table.InitDrag(x, y), expected) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    Points, CardTableHitTest,
    ::testing::Values(std::make_tuple(100, 50, CardId{5}),  // covered card, top-left of its strip
                      std::make_tuple(170, 99, CardId{5}),  // covered card, last pixel of its strip
                      std::make_tuple(130, 100,
                                      CardId{9}),  // the strip ends where the card below begins
                      std::make_tuple(130, 195, CardId{9}),   // uncovered card, its whole face
                      std::make_tuple(130, 196, kNoCard),     // below the column
                      std::make_tuple(99, 120, kNoCard),      // left of the column
                      std::make_tuple(171, 120, CardId{20}),  // next column starts right after
                      std::make_tuple(130, 49, kNoCard),      // above the column
                      std::make_tuple(-60, -60, kNoCard)));   // where parked cards lie

TEST(CardTable, RemovedCardIsNotHit) {
    CardTable table;
    table.ReturnDrag(7, 100, 100);
    table.RemoveCard(7);
    EXPECT_EQ(table.InitDrag(110, 110), kNoCard);
}

TEST(CardTable, ValuesAndSuitsCoverTheDeckOnce) {
    std::set<std::pair<int, int>> seen;
    for (CardId k = 1; k <= 52; ++k) {
        const int value = CardTable::GetCardValue(k);
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 13);
        seen.insert({value, CardTable::GetCardSuit(k)});
    }
    EXPECT_EQ(seen.size(), 52u);
    for (CardId joker = 110; joker <= 113; ++joker) {
        EXPECT_GE(CardTable::GetCardValue(joker), 99);
    }
}

}  // namespace
}  // namespace zandrel

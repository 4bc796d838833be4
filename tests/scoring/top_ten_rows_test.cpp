/*
 * Checks how the top-ten list is laid out as text and which row is highlighted. The highlight
 * tests start from DefaultList, change a row or two and ask for the row that fits a given name and
 * score.
 */
#include "scoring/top_ten_rows.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

// Scores run from 7500 down to 3000 in steps of 500, already in order and with no empty row.
TopTenList DefaultList() {
    TopTenList list;
    for (int row = 0; row < kTopTenRows; ++row) {
        list.gblTopTen[row] = {"*******", 7500 - 500 * row};
    }
    return list;
}

TEST(TopTenRowTextTest, NameAndDotsFillTwentyNineCharactersAfterABlank) {
    EXPECT_EQ(TopTenNameText("*******"), " *******......................");
    EXPECT_EQ(TopTenNameText("Ann"), " Ann..........................");
    // The width is one blank plus 29: "Ann" takes 26 dots and an empty name 29.
    for (const std::string name : {"", "A", "Ann", "Twenty-three characters"}) {
        EXPECT_EQ(TopTenNameText(name).size(), 30u) << name;
    }
    // A name the files should never hold still shows whole, with no dots.
    EXPECT_EQ(TopTenNameText(std::string(31, 'x')), " " + std::string(31, 'x'));
    // A single-byte letter counts as one character.
    EXPECT_EQ(TopTenNameText("Zo\xEB").size(), 30u);
}

TEST(TopTenRowTextTest, ScoresAndRanks) {
    EXPECT_EQ(TopTenScoreText(7500), " $7,500 ");
    EXPECT_EQ(TopTenScoreText(0), " $0 ");
    EXPECT_EQ(TopTenRankText(0), "1. ");
    EXPECT_EQ(TopTenRankText(9), "10. ");
}

TEST(TopTenHighlightTest, GameJustWonHighlightsItsRow) {
    TopTenList list = DefaultList();
    list.gblTopTen[9] = {"Ann", 3005};
    SortTopTen(list);
    EXPECT_EQ(HighlightedTopTenRow(list, {"Ann", 3005, false}), 9);
}

// The same name and score are found at row 3 once the flag is false; with the flag true the match
// is passed over for row 0. Both name and score must fit, otherwise row 0 is the answer too.
TEST(TopTenHighlightTest, LeaderDuringAGameOrWithoutAMatch) {
    TopTenList list = DefaultList();
    list.gblTopTen[3] = {"Ann", 6000};
    EXPECT_EQ(HighlightedTopTenRow(list, {"Ann", 6000, true}), 0);
    EXPECT_EQ(HighlightedTopTenRow(list, {"Ann", 6001, false}), 0);
    EXPECT_EQ(HighlightedTopTenRow(list, {"Bob", 6000, false}), 0);
    EXPECT_EQ(HighlightedTopTenRow(list, {"Ann", 6000, false}), 3);
}

TEST(TopTenHighlightTest, LaterMatchWins) {
    TopTenList list = DefaultList();
    list.gblTopTen[2] = {"Ann", 6500};
    list.gblTopTen[3] = {"Ann", 6500};
    EXPECT_EQ(HighlightedTopTenRow(list, {"Ann", 6500, false}), 3);
}

// Rows are counted up to the first empty one, so the filled rows 7 to 9 do not count and the
// result is 6. A short list gives no highlight even though row 1 matches, and it does not fall
// back to row 0, so a caller has to test the result before using it.
TEST(TopTenHighlightTest, ListCutShortByAnEmptyRowHighlightsNothing) {
    TopTenList list = DefaultList();
    list.gblTopTen[1] = {"Ann", 7000};
    list.gblTopTen[6] = {"", 0};
    EXPECT_EQ(ListedTopTenRows(list), 6);
    EXPECT_FALSE(HighlightedTopTenRow(list, {"Ann", 7000, false}));
    EXPECT_EQ(ListedTopTenRows(TopTenList()), 0);
    EXPECT_EQ(ListedTopTenRows(DefaultList()), 10);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks the top-ten file and the list in memory: the bytes written, what is read from damaged
 * files, the sort, and how a score enters. File tests share a fixture with a temporary folder, and
 * the damaged files run through one table on top of it. Lists are built with ListOf, and Scores
 * draws out the numbers so that a whole order can be compared at once.
 */
#include "scoring/top_ten.h"

#include <gtest/gtest.h>

#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Takes at most ten pairs, as the index is not checked. Rows not given stay as a new list has
// them, with an empty name and a score of 0.
TopTenList ListOf(std::initializer_list<std::pair<const char*, std::int32_t>> rows) {
    TopTenList list;
    int i = 0;
    for (const auto& [name, score] : rows) {
        list.gblTopTen[i++] = {name, score};
    }
    return list;
}

std::vector<std::int32_t> Scores(const TopTenList& list) {
    std::vector<std::int32_t> scores;
    for (const TopTenEntry& entry : list.gblTopTen) {
        scores.push_back(entry.score);
    }
    return scores;
}

class TopTenFileTest : public ::testing::Test {
  protected:
    TempFolder folder;
    std::string data = folder.slashed();
};

TEST_F(TopTenFileTest, DefaultFileHasTwentyBareLines) {
    ASSERT_TRUE(WriteDefaultTopTen(data));
    std::string expected;
    // Ten scores from 7500 to 3000 make the twenty lines. They stand bare here, while SaveTopTen
    // sets blanks around them; loading accepts both forms.
    for (int score = 7500; score >= 3000; score -= 500) {
        expected += "*******\r\n" + std::to_string(score) + "\r\n";
    }
    EXPECT_EQ(ReadBytes(folder / "topten.dat"), expected);
    TopTenList list;
    ASSERT_TRUE(LoadTopTen(data, list));
    EXPECT_EQ(list.gblTopTen[0].name, "*******");
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t>{7500, 7000, 6500, 6000, 5500, 5000, 4500,
                                                       4000, 3500, 3000}));
}

TEST_F(TopTenFileTest, SavedScoresHaveABlankOnEitherSideAndReadBack) {
    TopTenList list = ListOf({{"Ann", 9000}, {"Zo\xEB", 0}, {"Cy", -40}});
    ASSERT_TRUE(SaveTopTen(data, list));
    const std::string bytes = ReadBytes(folder / "topten.dat");
    // The first blank stands in the place of the sign, so 9000 is written " 9000 " but -40 is
    // written "-40 ". The byte \xEB must pass through unchanged.
    const std::string head = "Ann\r\n 9000 \r\nZo\xEB\r\n 0 \r\nCy\r\n-40 \r\n";
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // The seven unused rows are written too, each as an empty name line and a score of 0, so the
    // file keeps its twenty lines.
    EXPECT_EQ(bytes.substr(head.size()),
              "\r\n 0 \r\n" + std::string("\r\n 0 \r\n") +
                  "\r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n\r\n 0 \r\n");
    TopTenList back;
    ASSERT_TRUE(LoadTopTen(data, back));
    EXPECT_EQ(back.gblTopTen[1].name, "Zo\xEB");
    EXPECT_EQ(Scores(back)[2], -40);
    // The temporary file of the save must be gone once it has succeeded.
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.tmp"));
}

// Saving goes back to the file that was found, under its own spelling, instead of making a second
// one beside it. The last check needs a file system that tells upper from lower case.
TEST_F(TopTenFileTest, NameOfTheFileIsMatchedWithoutRegardToCase) {
    WriteBytes(folder / "TopTen.dat", "Max\r\n8000\r\n");
    TopTenList list;
    ASSERT_TRUE(LoadTopTen(data, list));
    EXPECT_EQ(list.gblTopTen[0].name, "Max");
    ASSERT_TRUE(SaveTopTen(data, list));
    EXPECT_TRUE(std::filesystem::exists(folder / "TopTen.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.dat"));
}

// The label becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
struct DamagedList {
    const char* label;
    const char* bytes;
    std::vector<std::pair<std::string, std::int32_t>> rows;  // the rows it supplies
};

class DamagedTopTenTest : public TopTenFileTest,
                          public ::testing::WithParamInterface<DamagedList> {};

TEST_P(DamagedTopTenTest, ReadsWhatIsThereAndLeavesTheRestEmpty) {
    WriteBytes(folder / "topten.dat", GetParam().bytes);
    // All ten rows are filled beforehand, so a row that loading forgot to reset would show up as
    // "old".
    TopTenList list = ListOf({{"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1},
                              {"old", 1}});
    ASSERT_TRUE(LoadTopTen(data, list));
    for (int row = 0; row < kTopTenRows; ++row) {
        const auto expected = row < static_cast<int>(GetParam().rows.size())
                                  ? GetParam().rows[row]
                                  : std::pair<std::string, std::int32_t>{"", 0};
        EXPECT_EQ(list.gblTopTen[row].name, expected.first) << "row " << row;
        EXPECT_EQ(list.gblTopTen[row].score, expected.second) << "row " << row;
    }
}

// A name without a score line gets 0. Leading digits count, so "12abc" gives 12, while "lots"
// gives 0. 99999999999 does not fit 32 bits and gives 0 rather than the largest score. Ten rows
// use up twenty lines, so in the last case the lines from "k" on are ignored.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTopTenTest,
    ::testing::Values(
        DamagedList{"Empty", "", {}},
        DamagedList{"ThreeLines", "Ann\r\n 500 \r\nBob\r\n", {{"Ann", 500}, {"Bob", 0}}},
        DamagedList{"LfAndBlanks", "Ann\n   42   \nBob\n-7\n", {{"Ann", 42}, {"Bob", -7}}},
        DamagedList{"NonNumeric", "Ann\r\nlots\r\nBob\r\n12abc\r\n", {{"Ann", 0}, {"Bob", 12}}},
        DamagedList{"Overflowing", "Ann\r\n99999999999\r\n", {{"Ann", 0}}},
        DamagedList{
            "ExtraLines",
            "a\r\n10\r\nb\r\n9\r\nc\r\n8\r\nd\r\n7\r\ne\r\n6\r\nf\r\n5\r\ng\r\n4\r\nh\r\n3\r\n"
            "i\r\n2\r\nj\r\n1\r\nk\r\n0\r\nl\r\n",
            {{"a", 10},
             {"b", 9},
             {"c", 8},
             {"d", 7},
             {"e", 6},
             {"f", 5},
             {"g", 4},
             {"h", 3},
             {"i", 2},
             {"j", 1}}}),
    [](const auto& info) { return std::string(info.param.label); });

// A failed load leaves the list as it was. That differs from an empty file, which loads well and
// empties the rows.
TEST_F(TopTenFileTest, UnreadableFileKeepsTheListInMemory) {
    TopTenList list = ListOf({{"Ann", 5}});
    EXPECT_FALSE(LoadTopTen(data + "missing/", list));
    EXPECT_EQ(list.gblTopTen[0].name, "Ann");
}

TEST(SortTopTenTest, HighestFirst) {
    TopTenList list = ListOf({{"a", 3},
                              {"b", 9},
                              {"c", 1},
                              {"d", 7},
                              {"e", 5},
                              {"f", 10},
                              {"g", 2},
                              {"h", 8},
                              {"i", 4},
                              {"j", 6}});
    SortTopTen(list);
    EXPECT_EQ(Scores(list), (std::vector<std::int32_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(list.gblTopTen[0].name, "f");
}

// The sort is not stable, and this pins it down: two equal neighbours swap each time, so a second
// sort brings back the first order. Putting a stable sort in its place would fail here.
TEST(SortTopTenTest, EqualNeighboursTradePlacesAtEverySort) {
    TopTenList list = ListOf({{"*", 7500},
                              {"Ann", 5000},
                              {"Bob", 5000},
                              {"*", 4000},
                              {"*", 3900},
                              {"*", 3800},
                              {"*", 3700},
                              {"*", 3600},
                              {"*", 3500},
                              {"*", 3400}});
    SortTopTen(list);
    EXPECT_EQ(list.gblTopTen[1].name, "Bob");
    EXPECT_EQ(list.gblTopTen[2].name, "Ann");
    SortTopTen(list);
    EXPECT_EQ(list.gblTopTen[1].name, "Ann");
    EXPECT_EQ(list.gblTopTen[2].name, "Bob");
}

// Cy takes the place of the empty tenth row, and entering also sorts, which brings him to third
// behind 700 and 500. The empty rows hold 0, so a score of 1 is enough to pass them.
TEST(SortTopTenTest, EmptyRowsSinkBelowEveryPositiveScore) {
    TopTenList list = ListOf({{"Ann", 500}, {"Bob", 700}});
    ASSERT_TRUE(EnterTopTen(list, "Cy", 1));
    EXPECT_EQ(list.gblTopTen[0].name, "Bob");
    EXPECT_EQ(list.gblTopTen[2].name, "Cy");
    EXPECT_EQ(list.gblTopTen[3].name, "");
}

// A tie with the tenth score is not enough: 3000 is turned away and the list stays as it was,
// while 3001 would enter.
TEST(EnterTopTenTest, OnlyAScoreAboveTheTenthEnters) {
    TopTenList list = ListOf({{"*", 7500},
                              {"*", 7000},
                              {"*", 6500},
                              {"*", 6000},
                              {"*", 5500},
                              {"*", 5000},
                              {"*", 4500},
                              {"*", 4000},
                              {"*", 3500},
                              {"*", 3000}});
    EXPECT_FALSE(EntersTopTen(list, 3000));
    EXPECT_TRUE(EntersTopTen(list, 3001));
    EXPECT_FALSE(EnterTopTen(list, "Ann", 3000));
    EXPECT_EQ(list.gblTopTen[9].name, "*");
    ASSERT_TRUE(EnterTopTen(list, "Ann", 3005));
    EXPECT_EQ(list.gblTopTen[9].name, "Ann");
    EXPECT_EQ(list.gblTopTen[9].score, 3005);
    // The new tenth row is the one that makes way for the next entry.
    ASSERT_TRUE(EnterTopTen(list, "Bob", 9000));
    EXPECT_EQ(list.gblTopTen[0].name, "Bob");
    // 3500 in last place shows that Ann's 3005 was the row given up; had another row gone, 3005
    // would still stand here.
    EXPECT_EQ(list.gblTopTen[9].score, 3500);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks that FindEveryPlay lists the plays a board allows and leaves out sets that break the
 * rules. Each case names one set that must be found, with its kind and points, and one that must
 * not. Cards are compared as sets, so the order in which the finder lists them does not matter.
 * Every listed play must be an accepted one, and the grid and marks must stay as they were.
 */
#include "rules/play_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;

std::set<CardId> SetOf(const char* text) {
    std::set<CardId> cards;
    std::istringstream in(text);
    CardId joker = kFirstDealtJoker;
    for (std::string token; in >> token;) {
        cards.insert(token == "X" ? joker++ : CardFromText(token));
    }
    return cards;
}

struct FinderCase {
    const char* name;
    const char* board;
    const char* found;  // a set the finder must list, with its kind and points
    std::optional<HandKind> kind;
    int points;
    const char* notFound;  // a set it must leave out
};

std::ostream& operator<<(std::ostream& out, const FinderCase& c) {
    return out << c.name;
}

class FinderCases : public ::testing::TestWithParam<FinderCase> {};

TEST_P(FinderCases, ListsTheRulesOwnPlaysAndNothingElse) {
    const FinderCase& c = GetParam();
    const Board board = BoardFromText(c.board);
    const Board before = board;
    const std::vector<Judgement> plays = FindEveryPlay(board);
    // Only the first size entries of cards belong to the play, so the rest are left out of the
    // comparison.
    const auto found = std::find_if(plays.begin(), plays.end(), [&](const Judgement& play) {
        return std::set<CardId>(play.cards.begin(), play.cards.begin() + play.size) ==
               SetOf(c.found);
    });
    // Stops here if the set is not listed, because the lines below read through found.
    ASSERT_NE(found, plays.end()) << c.found;
    EXPECT_TRUE(found->accepted());
    EXPECT_EQ(found->kind, c.kind);
    EXPECT_EQ(found->points, c.points);
    for (const Judgement& play : plays) {
        EXPECT_NE(std::set<CardId>(play.cards.begin(), play.cards.begin() + play.size),
                  SetOf(c.notFound));
        EXPECT_TRUE(play.accepted());
    }
    EXPECT_EQ(board.BoardGrid, before.BoardGrid);
    EXPECT_EQ(board.Selection, before.Selection) << "the finder marks nothing";
}

// In BlockOfFourWithAFarFifth, KH meets the two-by-two block only at the corner of 5H, yet the
// five hearts count as a flush. 9H and 9S in CornerPairIsNoPlay also meet at a corner, and that
// pair must be left out.
INSTANTIATE_TEST_SUITE_P(
    Boards, FinderCases,
    ::testing::Values(
        FinderCase{"TouchingPair", "9H 9S 4C", "9H 9S", HandKind::OnePair, 50, "9H 4C"},
        FinderCase{"CornerPairIsNoPlay", "9H 4C X\n2D 9S 5C", "X", std::nullopt, 0, "9H 9S"},
        FinderCase{"BlockOfFourWithAFarFifth", "2H 3H 7C\n4H 5H 8D\n9C 9D KH", "2H 3H 4H 5H KH",
                   HandKind::Flush, 200, "2H 3H 4H 5H 7C"},
        FinderCase{"BottomJokerWithAFarCard", "AC 5H 7D\nX  3D 8S", "X 8S", std::nullopt, 0, "AC"},
        FinderCase{"JokerAmongThreeIsNoPlay", "8C X  8D\n2S 3H 4D", "X 8D", std::nullopt, 0,
                   "8C X 8D"},
        FinderCase{"TenToAceInARow", "TS JS QS KS AS\n2C 3D 4H 5S 7C", "TS JS QS KS AS",
                   HandKind::RoyalFlush, 2000, "TS JS QS KS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel

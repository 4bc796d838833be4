/*
 * Compares the definition texts of the nine hand panels with captions written out by hand. Each
 * row of the table runs through three tests: the whole text, the kind of line break, and the title
 * against the name in kHandTable. Two single tests then pin down how the texts end and what a
 * number outside 0 to 8 gives.
 */
#include "rules/hand_definitions.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "scoring/hand_kind.h"

namespace zandrel {
namespace {

struct DefinitionCase {
    int k;
    const char* caption;
};

// Googletest finds this by the namespace of its argument, so it must stay beside the struct. It
// keeps the carriage returns of the captions out of the failure output.
void PrintTo(const DefinitionCase& c, std::ostream* out) {
    *out << "lblHand(" << c.k << ")";
}

// The captions exactly as the pop-up shows them, written out by hand: every
// carriage return, every blank line and the two blanks after each "Example:".
const DefinitionCase kCaptions[] = {
    {0, "1 PAIR\r\r2 cards that are alike.\r\rExample:  2 Fives\r\r"},
    {1, "2 PAIRS\r\r2 sets of cards that are alike.\r\rExample:  2 Jacks and 2 Fives\r\r"},
    {2, "3 OF A KIND\r\r3 cards of the same value.\r\rExample:  3 Sevens\r\r"},
    {3,
     "STRAIGHT\r\rA set of 5 sequential cards.\r(They do not have to be of the same suit.)\r\r"
     "Example:  Three, Four, Five, Six, and Seven\r"},
    {4, "FLUSH\r\rA set of any 5 cards all of the same suit.\r\rExample:  5 Spades\r\r"},
    {5,
     "FULL HOUSE\r\rThe hand contains both a pair and a three of a kind.\r(Both the Pair and the "
     "Three of a Kind can be of any value.)\r\rExample:  2 Fives and 3 Queens\r"},
    {6,
     "4 OF A KIND\r\rThe hand contains 4 cards of the same value.\r(They do not have to be of "
     "the same suit.)\r\rExample:  4 Kings\r"},
    {7,
     "STRAIGHT FLUSH\r\rA hand that can be arranged into a set of 5 sequential cards\rwhich are "
     "also of the same suit.  In other words, both a straight and a flush.\r\rExample:  Three, "
     "Four, Five, Six, and Seven, AND they are all Clubs.\r"},
    {8,
     "ROYAL FLUSH\r\r5 cards containing a Ten, Jack, Queen, King, and Ace,\rAND they are all of "
     "the same suit.\r\rExample:  Ten, Jack, Queen, King, and Ace, AND they are all Hearts.\r"},
};

class HandDefinitionTest : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(HandDefinitionTest, CaptionIsTheDefinitionAndOneMoreCarriageReturn) {
    const DefinitionCase& c = GetParam();
    EXPECT_EQ(HandDefinitionCaption(c.k), c.caption);
    EXPECT_EQ(HandDefinitionText(c.k) + '\r', c.caption);
}

TEST_P(HandDefinitionTest, LinesAreBrokenByCarriageReturnsAlone) {
    EXPECT_EQ(HandDefinitionCaption(GetParam().k).find('\n'), std::string::npos);
}

// The same number indexes the panel and kHandTable, so this fails if the two lists fall out of
// step.
TEST_P(HandDefinitionTest, TitleLineNamesTheHandOfItsPanel) {
    const int k = GetParam().k;
    std::string name(kHandTable[static_cast<std::size_t>(k)].name);
    for (char& c : name) {
        // The inner cast is needed because std::toupper is undefined for negative values, which a
        // plain char can hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const std::string caption = HandDefinitionCaption(k);
    EXPECT_EQ(caption.substr(0, caption.find('\r')), name);
}

INSTANTIATE_TEST_SUITE_P(EveryHandPanel, HandDefinitionTest, ::testing::ValuesIn(kCaptions));

TEST(HandDefinition, StraightEndsOnItsExampleLineButThePairEndsOnAnEmptyLine) {
    const std::string straight = HandDefinitionCaption(3);
    // Seven characters are the blank, the five letters of "Seven" and one carriage return. That
    // return is the one the caption adds, so this definition itself ends without any, while the
    // pair's ends with one.
    EXPECT_EQ(straight.substr(straight.size() - 7), " Seven\r");
    EXPECT_NE(straight.substr(straight.size() - 2), "\r\r");
    const std::string pair = HandDefinitionCaption(0);
    EXPECT_EQ(pair.substr(pair.size() - 3), "s\r\r");
}

// The values -1 and 9 lie just outside the range. The caption must stay empty there too, without
// the carriage return it otherwise adds.
TEST(HandDefinition, NoDefinitionOutsideTheNinePanels) {
    for (const int k : {-1, 9, 100}) {
        EXPECT_EQ(HandDefinitionText(k), "") << k;
        EXPECT_EQ(HandDefinitionCaption(k), "") << k;
    }
}

}  // namespace
}  // namespace zandrel

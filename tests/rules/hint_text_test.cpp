/*
 * Checks the hint text built for a board: rhymes for the kinds of play on it, in a fixed order,
 * followed by the note on what a hint costs. The table compares HintText with whole strings, so
 * spaces and \r breaks count too. HintMessage is then checked to carry the same kind of text under
 * its own title and icon.
 */
#include "rules/hint_text.h"

#include <gtest/gtest.h>

#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;

const std::string kNote =
    "\r\rNOTE: Each hint adds 9 seconds to the game clock, which takes $45 from the 'Timer "
    "Bonus'.  If you're stuck, it may be a small price to pay for a quick hint (the choice is "
    "yours).";

// The bytes C2 BB are the UTF-8 form of U+00BB, the double angle mark that opens each rhyme.
const std::string kJokerEntry =
    "\xC2\xBB You don't need a hint for this Zandrel, \r"
    "    Look at the cards and don't be such a Joker!\r\r";
const std::string kPairEntry =
    "\xC2\xBB We read in the Bible that Noah had a bunch:\r"
    "    if you can't find one of these, then you must be out to lunch!\r\r";
const std::string kTwoPairsEntry = "\xC2\xBB Double - Double:\r    four twins in trouble.\r\r";
const std::string kFlushEntry =
    "\xC2\xBB You don't need a hint, it's in front of your nose:\r"
    "    look for five strangers wearing the same clothes.\r\r";
const std::string kStraightEntry =
    "\xC2\xBB The answer you seek is the answer I bring:\r"
    "    look for the five who are straight as a string.\r\r";
const std::string kHighEntry =
    "\xC2\xBB These five may begin to question your loyalty:\r"
    "    always bow down in the presence of royalty.\r\r";

struct HintCase {
    const char* name;
    const char* board;
    std::string entries;
};

std::ostream& operator<<(std::ostream& out, const HintCase& c) {
    return out << c.name;
}

class Hints : public ::testing::TestWithParam<HintCase> {};

TEST_P(Hints, OneRhymePerKindInOrderThenTheNote) {
    EXPECT_EQ(HintText(BoardFromText(GetParam().board)), GetParam().entries + kNote);
}

// A hand can earn two rhymes: 3H to 7H in one suit gives both flush and straight. A run from ten
// to ace takes the royalty rhyme in place of the straight one, even in mixed suits. With no play,
// the sorry line stands where the rhymes would and the note still follows.
INSTANTIATE_TEST_SUITE_P(
    Boards, Hints,
    ::testing::Values(HintCase{"NoPlay", "9H 4C\n2D 9S", "Sorry, there are no valid plays left."},
                      HintCase{"JokerAndAPair", "7H 2C\n7S X", kJokerEntry + kPairEntry},
                      HintCase{"TwoPairsInARow", "9H 4C 9S 4D", kTwoPairsEntry},
                      HintCase{"FlushThatIsAStraight", "3H 4H 5H 6H 7H",
                               kFlushEntry + kStraightEntry},
                      HintCase{"RoyalRow", "TS JS QS KS AS", kFlushEntry + kHighEntry},
                      HintCase{"MixedTenToAce", "TC JD QH KS AC", kHighEntry}));

TEST(HintMessage, TitledGameHintWithAnInformationIcon) {
    const MessageRequest message = HintMessage(BoardFromText("9H 4C 9S 4D"));
    EXPECT_EQ(message.title, "Game Hint");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.text, kTwoPairsEntry + kNote);
}

}  // namespace
}  // namespace zandrel

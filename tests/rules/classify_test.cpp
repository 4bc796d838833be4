/*
 * Runs ClassifyMarkedCards on small boards and checks what it leaves behind in the play state, the
 * tally, the board and the recorded effects. A test marks cards, sets the play state where the
 * case needs it, calls the judge once and then reads the results. Two table-driven suites share
 * one fixture, which does the marking; the single tests build their own context to try sound off,
 * no failure callback, gaps between marks and no marks.
 */
#include "rules/classify.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "support/board_text.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;
using testing::MarkCards;

// The judge reads only the marks, so the cards may stand anywhere: one row is
// enough to hold any hand.
struct HandCase {
    const char* cards;  // in Selection slot order
    // The order of these codes matters: the table test takes a result up to kRoyalFlush as
    // accepted and a higher one as refused.
    std::int16_t result;
    int points;
    int label;  // LastHandLabel afterwards
};

// Makes googletest name a failing case by its cards instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const HandCase& c) {
    return out << c.cards;
}

// Does not derive from ::testing::Test, so a suite can inherit it beside TestWithParam without
// ending up with two Test bases. Googletest builds a new object for each case, so score, counters
// and recorded effects start afresh.
class ClassifyFixture {
  protected:
    // Lays the cards out as a board, marks them in the order written and judges them. For "X 5D"
    // the first joker goes into slot 0, the five of diamonds into slot 1, and gblSelectedCount
    // becomes 2.
    void Judge(const std::string& cards) {
        board = BoardFromText(cards);
        std::istringstream in(cards);
        std::string token;
        int slot = 0;
        // Each "X" takes the next joker id, so "X X" marks two different cards and not one card
        // twice.
        CardId next = kFirstDealtJoker;
        while (in >> token) {
            const CardId k = token == "X" ? next++ : CardFromText(token);
            board.Selection[slot] = k;
            // Selection and gblSelectionSlot are inverse maps and must agree. The slot number
            // moves on only here, after both have used it for the same card.
            board.gblSelectionSlot[k] = slot++;
            board.cards.SetUser2(k, -1);
        }
        board.gblSelectedCount = slot;
        // Must be taken before the judge runs, since an accepted play lowers the count.
        cardsBefore = board.gblCardsOnBoard;
        play.gblPlayValid = 2;  // as the touch check leaves it
        ClassifyMarkedCards(board, tally, play, context);
    }

    testing::RecordingEffects effects;
    int failedPlays = 0;
    // Stands after effects because members are initialised in order of declaration and this one is
    // built from it. The true turns sound on; the callback counts refused plays.
    RulesContext context{effects, true, [this] { failedPlays += 1; }};
    Board board;
    GameTally tally;
    PlayState play;
    int cardsBefore = 0;
};

class HandTable : public ClassifyFixture, public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTable, ResultPointsLabelAndCardsTaken) {
    const HandCase& hand = GetParam();
    Judge(hand.cards);
    EXPECT_EQ(play.lastEvaluatedResult, hand.result);
    // gblPlayResult reads kNone after the call whatever the hand was, so the outcome has to be
    // read from lastEvaluatedResult.
    EXPECT_EQ(play.gblPlayResult, PlayResult::kNone);
    EXPECT_EQ(play.LastHandLabel, hand.label);
    EXPECT_EQ(tally.gblGameScore, hand.points);
    const bool accepted = hand.result <= PlayResult::kRoyalFlush;
    EXPECT_EQ(play.gblPlayValid != 0, accepted);
    // Read after the call, so the judge must leave the number of marks standing. For "9H 9S" the
    // count on the board goes from 2 to 0.
    const int marked = board.gblSelectedCount;
    EXPECT_EQ(board.gblCardsOnBoard, accepted ? cardsBefore - marked : cardsBefore);
    // A label of -1 covers both joker plays and refusals: neither counts as a hand played, though
    // a joker play is still accepted and its cards are taken.
    const bool pokerHand = hand.label >= 0;
    EXPECT_EQ(tally.gblHandsPlayed, pokerHand ? 1 : 0);
    // The counts sit one place above the labels: a pair, label 0, is counted in entry 1 and a
    // royal flush, label 8, in entry 9.
    if (pokerHand) {
        EXPECT_EQ(tally.gblHandCount[hand.label + 1], 1);
    }
    EXPECT_EQ(failedPlays, accepted ? 0 : 1);
    if (accepted) {
        // Among accepted plays only the royal flush makes a sound; the others must leave the list
        // empty.
        const bool royal = hand.result == PlayResult::kRoyalFlush;
        EXPECT_EQ(effects.Sounds(),
                  royal ? std::vector<std::string>{"ding.wav"} : std::vector<std::string>{});
    } else {
        EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"Error.wav"});
        // An ordinary refusal is only heard. The message box belongs to sets that hold a joker
        // among three or more cards.
        EXPECT_TRUE(effects.Messages().empty());
    }
}

// Order of marking must not matter, so several hands appear shuffled. An ace counts low in "AC 2D
// 3H 4S 5C" and high in "TC JD QH KS AC", but a run does not wrap round, so "QC KD AH 2S 3C" is
// refused. Every marked card must belong to the hand: four kings score 500, yet the same kings
// with a five are not a hand.
INSTANTIATE_TEST_SUITE_P(
    EveryResult, HandTable,
    ::testing::Values(HandCase{"X", PlayResult::kSingleJoker, 0, -1},
                      HandCase{"X 5D", PlayResult::kJokerWithCard, 0, -1},
                      HandCase{"5D X", PlayResult::kJokerWithCard, 0, -1},
                      HandCase{"X X", PlayResult::kJokerWithCard, 0, -1},
                      HandCase{"9H 9S", PlayResult::kOnePair, 50, 0},
                      HandCase{"9H 8H", PlayResult::kNotAHand, 0, -1},
                      HandCase{"7C 7D 9H 9S", PlayResult::kTwoPairs, 125, 1},
                      HandCase{"7C 9H 7D 9S", PlayResult::kTwoPairs, 125, 1},
                      HandCase{"7C 7D 7H 9S", PlayResult::kNotAHand, 0, -1},
                      HandCase{"7C 7D 9H JS", PlayResult::kNotAHand, 0, -1},
                      HandCase{"2C 5D 9H JS", PlayResult::kNotAHand, 0, -1},
                      HandCase{"8C 8D 8H", PlayResult::kThreeOfAKind, 175, 2},
                      HandCase{"8C 8D 9H", PlayResult::kNotAHand, 0, -1},
                      HandCase{"3C 4D 5H 6S 7C", PlayResult::kStraight, 200, 3},
                      HandCase{"7C 3D 6H 4S 5C", PlayResult::kStraight, 200, 3},
                      HandCase{"AC 2D 3H 4S 5C", PlayResult::kStraight, 200, 3},
                      HandCase{"TC JD QH KS AC", PlayResult::kStraight, 200, 3},
                      HandCase{"AH KS QD JC TH", PlayResult::kStraight, 200, 3},
                      HandCase{"2H 5H 9H JH KH", PlayResult::kFlush, 200, 4},
                      HandCase{"2H 2S 9H 9D 2C", PlayResult::kFullHouse, 250, 5},
                      HandCase{"KH KS KD 5C 5D", PlayResult::kFullHouse, 250, 5},
                      HandCase{"KH KS KD KC", PlayResult::kFourOfAKind, 500, 6},
                      HandCase{"KH KS KD KC 5D", PlayResult::kNotAHand, 0, -1},
                      HandCase{"5D KH KS KD KC", PlayResult::kNotAHand, 0, -1},
                      HandCase{"AS 2S 3S 4S 5S", PlayResult::kStraightFlush, 1000, 7},
                      HandCase{"9D KD TD QD JD", PlayResult::kStraightFlush, 1000, 7},
                      HandCase{"TS JS QS KS AS", PlayResult::kRoyalFlush, 2000, 8},
                      HandCase{"7C 8D 9H TS KC", PlayResult::kNotAHand, 0, -1},
                      HandCase{"QC KD AH 2S 3C", PlayResult::kNotAHand, 0, -1},
                      HandCase{"2C 3D 3H 4S 9C", PlayResult::kNotAHand, 0, -1},
                      HandCase{"2C 3D 3H 4S 5C", PlayResult::kNotAHand, 0, -1},
                      HandCase{"2H 5H 5S 9H 9C", PlayResult::kNotAHand, 0, -1},
                      HandCase{"3H 3S 3D 3C", PlayResult::kFourOfAKind, 500, 6}));

// Covers jokers marked in sets of three or more cards, which are refused even where the other
// cards would make a hand.
class JokerAmongMany : public ClassifyFixture, public ::testing::TestWithParam<const char*> {};

TEST_P(JokerAmongMany, NoteOnJokersThenTheErrorAndFiftySeconds) {
    // Starting from 12 rather than 0 shows that the penalty is added to the clock: 12 + 50 = 62.
    tally.gblElapsedSeconds = 12;
    Judge(GetParam());
    EXPECT_EQ(play.lastEvaluatedResult, PlayResult::kJokerInLargeSet);
    EXPECT_EQ(play.gblPlayValid, 0);
    EXPECT_EQ(tally.gblGameScore, 0);
    EXPECT_EQ(board.gblCardsOnBoard, cardsBefore);
    EXPECT_EQ(tally.gblElapsedSeconds, 62);
    EXPECT_EQ(failedPlays, 1);
    // The script keeps messages and sounds in one sequence, so it can prove that the note comes
    // before the error sound.
    const auto script = effects.Script();
    ASSERT_EQ(script.size(), 2u);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // "starts with" test.
    EXPECT_EQ(script[0].rfind("message About Jokers: Jokers are not wild.", 0), 0u) << script[0];
    EXPECT_EQ(script[1], "sound Error.wav");
}

// The joker stands first, last and in the middle, once beside a second joker, and once in place of
// the ace of a royal flush.
INSTANTIATE_TEST_SUITE_P(Sets, JokerAmongMany,
                         ::testing::Values("X 8C 8D", "8C 8D X", "8C 8D 8H X", "X X 9C",
                                           "TS JS QS KS X", "8C X 8D 8H 8S"));

TEST(AboutJokers, ExactTextTitleAndIcon) {
    testing::RecordingEffects effects;
    // This set is refused while no failure callback is given, so the judge must cope with an empty
    // one.
    RulesContext context{effects, false, {}};
    Board board = BoardFromText("X 8C 8D");
    MarkCards(board, {kFirstDealtJoker, CardFromText("8C"), CardFromText("8D")});
    GameTally tally;
    PlayState play;
    ClassifyMarkedCards(board, tally, play, context);
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.title, "About Jokers");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.text,
              "Jokers are not wild.  They add to the strategy of the game in that they are "
              "\"fillers\" and can be removed to drop down cards above them.  You may also use "
              "Jokers to remove any adjacent card.  To take it one step further, Jokers on the "
              "bottom row are special in that you can remove any other card (not just adjacent "
              "cards) along with a Joker on the bottom.");
    EXPECT_TRUE(effects.Sounds().empty()) << "sound is off";
}

TEST(Classify, SoundOffKeepsTheRoyalFlushQuietButStillScores) {
    testing::RecordingEffects effects;
    RulesContext context{effects, false, {}};
    Board board = BoardFromText("TS JS QS KS AS");
    MarkCards(board, {CardFromText("TS"), CardFromText("JS"), CardFromText("QS"),
                      CardFromText("KS"), CardFromText("AS")});
    GameTally tally;
    PlayState play;
    play.gblPlayValid = 8;
    ClassifyMarkedCards(board, tally, play, context);
    EXPECT_EQ(tally.gblGameScore, 2000);
    // With sound on this hand would play "ding.wav"; with sound off nothing at all may be
    // recorded.
    EXPECT_TRUE(effects.calls().empty());
}

TEST(Classify, EmptySlotsAreSkippedAndMarksPackInSlotOrder) {
    testing::RecordingEffects effects;
    RulesContext context{effects, true, {}};
    Board board = BoardFromText("9H 4C 9S");
    // Slots 0, 2 and 3 are empty, so the marks in slots 1 and 4 must become play cards 0 and 1.
    // The nine of spades comes first although the board lists the nine of hearts first: slot order
    // decides, not board order.
    board.Selection = {kNoCard, CardFromText("9S"), kNoCard, kNoCard, CardFromText("9H")};
    GameTally tally;
    PlayState play;
    play.gblPlayValid = 2;
    ClassifyMarkedCards(board, tally, play, context);
    EXPECT_EQ(play.gblPlayCards[0], CardFromText("9S"));
    EXPECT_EQ(play.gblPlayCards[1], CardFromText("9H"));
    EXPECT_EQ(play.lastEvaluatedResult, PlayResult::kOnePair);
}

// With no marks the call is not a refusal: it neither reports a failed play nor makes a sound.
TEST(Classify, NothingMarkedDoesNothing) {
    testing::RecordingEffects effects;
    int failed = 0;
    RulesContext context{effects, true, [&] { failed += 1; }};
    Board board = BoardFromText("9H 4C 9S");
    GameTally tally;
    PlayState play;
    ClassifyMarkedCards(board, tally, play, context);
    EXPECT_EQ(play.gblPlayResult, PlayResult::kNone);
    EXPECT_EQ(play.lastEvaluatedResult, PlayResult::kNone);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(effects.calls().empty());
}

TEST(Classify, LastHandLabelIsLeftAloneByJokerPlaysAndRefusals) {
    testing::RecordingEffects effects;
    RulesContext context{effects, true, {}};
    Board board = BoardFromText("X 9H 4C");
    GameTally tally;
    PlayState play;
    // Set to 3 because a fresh play state already holds -1, which would hide a reset.
    play.LastHandLabel = 3;
    MarkCards(board, {kFirstDealtJoker, CardFromText("9H")});
    play.gblPlayValid = 2;
    ClassifyMarkedCards(board, tally, play, context);
    EXPECT_EQ(play.LastHandLabel, 3);
    EXPECT_EQ(tally.gblHandsPlayed, 0);
}

}  // namespace
}  // namespace zandrel

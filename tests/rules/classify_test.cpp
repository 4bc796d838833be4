/*
 * Checks how a set of marked cards is judged and what follows from the verdict. JudgeMarks lays a
 * one-row board, marks all its cards and stores the Judgement, which the table tests then hand to
 * ApplyPlay to see what the tally and board take. Further tests call Judge directly for gaps, an
 * empty selection and side effects, and pass its result to TakeJudgement to see what PlayState
 * remembers. A judgement may be accepted, refused or neither, and joker plays are accepted for no
 * points and without a hand kind.
 */
#include "rules/classify.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "rules/after_play.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/play_state.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;
using testing::MarkCards;

// The hands stand side by side in one row, so that every set touches and the
// judgement is the hand's alone.
struct HandCase {
    const char* cards;  // in Selection slot order
    PlayResult result;
    int points;
    int label;  // the hand kind, -1 for none
};

std::ostream& operator<<(std::ostream& out, const HandCase& c) {
    return out << c.cards;
}

// Not itself a gtest fixture, so that HandTable and JokerAmongMany can share it while each takes
// its own parameter type from TestWithParam.
class ClassifyFixture {
  protected:
    void JudgeMarks(const std::string& cards) {
        board = BoardFromText(cards);
        std::istringstream in(cards);
        std::string token;
        int slot = 0;
        CardId next = kFirstDealtJoker;
        while (in >> token) {
            // Each X takes the next joker id, so "X X" marks two different jokers, not one twice.
            const CardId k = token == "X" ? next++ : CardFromText(token);
            // Selection and gblSelectionSlot must name the same slot for a card, so the number
            // goes up only after both have used it.
            board.Selection[slot] = k;
            board.gblSelectionSlot[k] = slot++;
            board.cards.SetUser2(k, -1);
        }
        board.gblSelectedCount = slot;
        cardsBefore = board.gblCardsOnBoard;
        judgement = Judge(board, board.Selection);
    }

    Board board;
    Judgement judgement;
    int cardsBefore = 0;
};

class HandTable : public ClassifyFixture, public ::testing::TestWithParam<HandCase> {};

TEST_P(HandTable, ResultKindPointsAndWhatTheTallyTakes) {
    const HandCase& hand = GetParam();
    JudgeMarks(hand.cards);
    EXPECT_EQ(ClassifyMarkedCards(judgement.Cards()), hand.result);
    EXPECT_EQ(judgement.result, hand.result);
    EXPECT_EQ(judgement.kind ? static_cast<int>(*judgement.kind) : -1, hand.label);
    EXPECT_EQ(judgement.points, hand.points);
    EXPECT_EQ(judgement.refusal, RefusalOf(hand.result));
    const bool accepted = judgement.accepted();
    EXPECT_EQ(accepted, !RefusalOf(hand.result).has_value());

    GameTally tally;
    ApplyPlay(board, tally, judgement);
    EXPECT_EQ(tally.gblGameScore, hand.points);
    // Joker plays are accepted too, so their cards leave the board although they score nothing and
    // do not count as a hand played.
    const int marked = judgement.size;
    EXPECT_EQ(board.gblCardsOnBoard, accepted ? cardsBefore - marked : cardsBefore);
    const bool pokerHand = hand.label >= 0;
    EXPECT_EQ(tally.gblHandsPlayed, pokerHand ? 1 : 0);
    // A label of -1 would index before the start of gblHandCount.
    if (pokerHand) {
        EXPECT_EQ(tally.gblHandCount[hand.label], 1);
    }
}

// The order of marking does not matter: 7C 3D 6H 4S 5C is a straight. The ace may stand low,
// before 2, or high, after the king, but a run cannot pass through it, so QC KD AH 2S 3C is no
// hand. Extra cards spoil a hand rather than being ignored: four kings with 5D, or two pairs with
// a fifth card, are refused.
INSTANTIATE_TEST_SUITE_P(
    EveryResult, HandTable,
    ::testing::Values(HandCase{"X", PlayResult::SingleJoker, 0, -1},
                      HandCase{"X 5D", PlayResult::JokerWithCard, 0, -1},
                      HandCase{"5D X", PlayResult::JokerWithCard, 0, -1},
                      HandCase{"X X", PlayResult::JokerWithCard, 0, -1},
                      HandCase{"9H 9S", PlayResult::OnePair, 50, 0},
                      HandCase{"9H 8H", PlayResult::NotAHand, 0, -1},
                      HandCase{"7C 7D 9H 9S", PlayResult::TwoPairs, 125, 1},
                      HandCase{"7C 9H 7D 9S", PlayResult::TwoPairs, 125, 1},
                      HandCase{"7C 7D 7H 9S", PlayResult::NotAHand, 0, -1},
                      HandCase{"7C 7D 9H JS", PlayResult::NotAHand, 0, -1},
                      HandCase{"2C 5D 9H JS", PlayResult::NotAHand, 0, -1},
                      HandCase{"8C 8D 8H", PlayResult::ThreeOfAKind, 175, 2},
                      HandCase{"8C 8D 9H", PlayResult::NotAHand, 0, -1},
                      HandCase{"3C 4D 5H 6S 7C", PlayResult::Straight, 200, 3},
                      HandCase{"7C 3D 6H 4S 5C", PlayResult::Straight, 200, 3},
                      HandCase{"AC 2D 3H 4S 5C", PlayResult::Straight, 200, 3},
                      HandCase{"TC JD QH KS AC", PlayResult::Straight, 200, 3},
                      HandCase{"AH KS QD JC TH", PlayResult::Straight, 200, 3},
                      HandCase{"2H 5H 9H JH KH", PlayResult::Flush, 200, 4},
                      HandCase{"2H 2S 9H 9D 2C", PlayResult::FullHouse, 250, 5},
                      HandCase{"KH KS KD 5C 5D", PlayResult::FullHouse, 250, 5},
                      HandCase{"KH KS KD KC", PlayResult::FourOfAKind, 500, 6},
                      HandCase{"KH KS KD KC 5D", PlayResult::NotAHand, 0, -1},
                      HandCase{"5D KH KS KD KC", PlayResult::NotAHand, 0, -1},
                      HandCase{"AS 2S 3S 4S 5S", PlayResult::StraightFlush, 1000, 7},
                      HandCase{"9D KD TD QD JD", PlayResult::StraightFlush, 1000, 7},
                      HandCase{"TS JS QS KS AS", PlayResult::RoyalFlush, 2000, 8},
                      HandCase{"7C 8D 9H TS KC", PlayResult::NotAHand, 0, -1},
                      HandCase{"QC KD AH 2S 3C", PlayResult::NotAHand, 0, -1},
                      HandCase{"2C 3D 3H 4S 9C", PlayResult::NotAHand, 0, -1},
                      HandCase{"2C 3D 3H 4S 5C", PlayResult::NotAHand, 0, -1},
                      HandCase{"2H 5H 5S 9H 9C", PlayResult::NotAHand, 0, -1},
                      HandCase{"3H 3S 3D 3C", PlayResult::FourOfAKind, 500, 6}));

class JokerAmongMany : public ClassifyFixture, public ::testing::TestWithParam<const char*> {};

TEST_P(JokerAmongMany, RefusedWhateverTheOtherCardsAndNothingIsTaken) {
    JudgeMarks(GetParam());
    EXPECT_EQ(judgement.result, PlayResult::JokerInLargeSet);
    EXPECT_EQ(judgement.refusal, Refusal::JokerInLargeSet);
    EXPECT_FALSE(judgement.accepted());
    GameTally tally;
    const PlayReport report = ApplyPlay(board, tally, judgement);
    EXPECT_TRUE(report.Removals().empty());
    EXPECT_EQ(tally.gblGameScore, 0);
    EXPECT_EQ(board.gblCardsOnBoard, cardsBefore);
}

// The joker stands first, in the middle and last. 8C 8D 8H without the X would be three of a kind,
// and TS JS QS KS lack only AS for a royal flush, yet the joker neither fills in nor is passed
// over.
INSTANTIATE_TEST_SUITE_P(Sets, JokerAmongMany,
                         ::testing::Values("X 8C 8D", "8C 8D X", "8C 8D 8H X", "X X 9C",
                                           "TS JS QS KS X", "8C X 8D 8H 8S"));

TEST(AboutJokers, ExactTextTitleAndIconAndFiftySecondsToReadIt) {
    const MessageRequest message = AboutJokersMessage();
    EXPECT_EQ(message.title, "About Jokers");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.text,
              "Jokers are not wild.  They add to the strategy of the game in that they are "
              "\"fillers\" and can be removed to drop down cards above them.  You may also use "
              "Jokers to remove any adjacent card.  To take it one step further, Jokers on the "
              "bottom row are special in that you can remove any other card (not just adjacent "
              "cards) along with a Joker on the bottom.");
    // Starts at 12 seconds to show that the charge is added to the time already run: 12 + 50 = 62.
    GameTally tally;
    tally.gblElapsedSeconds = 12;
    ChargeJokerNote(tally);
    EXPECT_EQ(tally.gblElapsedSeconds, 62);
}

TEST(Judge, EmptySlotsAreSkippedAndMarksPackInSlotOrder) {
    Board board = BoardFromText("9H 9S 4C");
    // Slots 1 and 4 are filled and the rest empty. The two cards move up to cards[0] and cards[1],
    // with 9S first because its slot comes first, though 9H stands to its left on the board.
    board.Selection = {kNoCard, CardFromText("9S"), kNoCard, kNoCard, CardFromText("9H")};
    const Judgement judgement = Judge(board, board.Selection);
    EXPECT_EQ(judgement.size, 2);
    EXPECT_EQ(judgement.cards[0], CardFromText("9S"));
    EXPECT_EQ(judgement.cards[1], CardFromText("9H"));
    EXPECT_EQ(judgement.result, PlayResult::OnePair);
}

// An empty selection has neither a result nor a refusal, so accepted() being false does not by
// itself mean that there is a refusal to report.
TEST(Judge, NothingMarkedIsNothingToPlay) {
    const Board board = BoardFromText("9H 4C 9S");
    const Judgement judgement = Judge(board, board.Selection);
    EXPECT_FALSE(judgement.result);
    EXPECT_FALSE(judgement.refusal);
    EXPECT_FALSE(judgement.accepted());
}

TEST(Judge, JudgingChangesNeitherBoardNorMarks) {
    Board board = BoardFromText("9H 9S 4C");
    MarkCards(board, {CardFromText("9H"), CardFromText("9S")});
    const Board before = board;
    Judge(board, board.Selection);
    EXPECT_EQ(board.BoardGrid, before.BoardGrid);
    EXPECT_EQ(board.Selection, before.Selection);
    EXPECT_EQ(board.gblCardsOnBoard, before.gblCardsOnBoard);
}

TEST(PlayState, LastHandLabelIsLeftAloneByJokerPlaysAndRefusals) {
    Board board = BoardFromText("X 9H 4C");
    PlayState play;
    // Set beforehand so that a new label written by a joker play or a refusal would show.
    play.LastHandLabel = 3;
    MarkCards(board, {kFirstDealtJoker, CardFromText("9H")});
    TakeJudgement(play, Judge(board, board.Selection));
    EXPECT_EQ(play.LastHandLabel, 3);
    EXPECT_EQ(play.gblPlayResult, PlayResult::JokerWithCard);
    EXPECT_NE(play.gblPlayValid, 0);

    // 9H and 4C touch but make no hand, so this is a refusal and gblPlayValid goes back to 0.
    board.Selection = {CardFromText("9H"), CardFromText("4C")};
    TakeJudgement(play, Judge(board, board.Selection));
    EXPECT_EQ(play.LastHandLabel, 3);
    EXPECT_EQ(play.gblPlayValid, 0);

    board.Selection = {kFirstDealtJoker};
    TakeJudgement(play, Judge(board, board.Selection));
    EXPECT_EQ(play.gblPlayResult, PlayResult::SingleJoker);
}

TEST(PlayState, AnAcceptedHandNamesItsPanel) {
    Board board = BoardFromText("9H 9S 4C");
    PlayState play;
    MarkCards(board, {CardFromText("9H"), CardFromText("9S")});
    TakeJudgement(play, Judge(board, board.Selection));
    // 0 is the pair's label, the same number HandTable expects for 9H 9S.
    EXPECT_EQ(play.LastHandLabel, 0);
    EXPECT_EQ(play.gblPlayValid, 2);
}

}  // namespace
}  // namespace zandrel

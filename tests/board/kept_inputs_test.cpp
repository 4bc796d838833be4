/*
 * Checks which held-back clicks, plays and Space presses still come out once they can be applied.
 * A test puts inputs into kept with Keep, in the order they came; Drain then asks Next for them
 * until it returns nothing, changing the board in between as a caller would. Next is given the
 * state of that moment (the board, the deal number, the framed card, whether marks changed since
 * the last play), and inputs that no longer fit it do not come out.
 */
#include "board/kept_inputs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/selection.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::CardFromText;

constexpr int kDeal = 3;

// The point is close to the card's top edge because KC lies over KS in column 1, so KS can be hit
// only in the strip left showing above KC.
KeptInput ClickOn(const Board& board, const char* card, int deal = kDeal) {
    const CardId k = CardFromText(card);
    return {KeptInput::Kind::Click, k,   board.cards.GetCardX(k) + 35, board.cards.GetCardY(k) + 8,
            FocusStep::Left,        deal};
}

// Names KS as the card aimed at, whatever the point is, so a point off that card makes a click
// that misses it.
KeptInput ClickAt(int x, int y) {
    return {KeptInput::Kind::Click, CardFromText("KS"), x, y, FocusStep::Left, kDeal};
}

KeptInput Play(int deal = kDeal) {
    return {KeptInput::Kind::Play, kNoCard, 0, 0, FocusStep::Left, deal};
}

KeptInput Space(CardId framed) {
    return {KeptInput::Kind::ClickFramed, framed, 0, 0, FocusStep::Left, kDeal};
}

class KeptInputsTest : public ::testing::Test {
  protected:
    KeptInputsTest() {
        board.gblGameInProgress = true;
        // Gives each card the pixel place of its cell, which ClickOn aims from. Columns and rows
        // count from 1, and cells without a card are passed over.
        for (int c = 1; c <= board.gblNumCols; ++c) {
            for (int r = 1; r <= board.gblNumRows; ++r) {
                if (const CardId k = board.BoardGrid[c][r]; k != kNoCard) {
                    board.cards.ReturnDrag(k, board.CellX(c), board.CellY(r));
                }
            }
        }
    }

    // Hands out the inputs as the table would, marking a card for each click
    // applied; what came out, in order.
    std::vector<KeptInput::Kind> Drain(bool marksChangedSincePlay = true, CardId framed = kNoCard) {
        std::vector<KeptInput::Kind> out;
        // The flag is passed anew on every round: a click turns it on and a play turns it off, so
        // a second play with no click between them is offered with false.
        while (const std::optional<KeptInput> next =
                   kept.Next(board, kDeal, framed, marksChangedSincePlay)) {
            out.push_back(next->kind);
            if (next->kind == KeptInput::Kind::Click) {
                MarkCard(board, next->card);
                marksChangedSincePlay = true;
            }
            if (next->kind == KeptInput::Kind::Play) {
                marksChangedSincePlay = false;
            }
        }
        return out;
    }

    Board board = BoardFromText(
        "KS 7C\n"
        "KC 5D");
    KeptInputs kept;
};

using Kinds = std::vector<KeptInput::Kind>;
constexpr auto kClick = KeptInput::Kind::Click;
constexpr auto kPlay = KeptInput::Kind::Play;

TEST_F(KeptInputsTest, ClicksThatStillHitTheirCardsAndThePlayAfterThemComeOutInOrder) {
    kept.Keep(ClickOn(board, "KS"));
    kept.Keep(ClickOn(board, "KC"));
    kept.Keep(Play());
    EXPECT_EQ(Drain(false), (Kinds{kClick, kClick, kPlay}));
    EXPECT_TRUE(kept.empty());
}

TEST_F(KeptInputsTest, APlayAfterAClickThatMissedItsCardIsDropped) {
    kept.Keep(ClickOn(board, "KS"));
    // (1, 1) is off KS, so this click is dropped and takes the play behind it along; the two
    // clicks expected below are those on KS and KC.
    kept.Keep(ClickAt(1, 1));
    kept.Keep(Play());
    // The next play stands on its own again.
    kept.Keep(ClickOn(board, "KC"));
    kept.Keep(Play());
    EXPECT_EQ(Drain(false), (Kinds{kClick, kClick, kPlay}));
}

TEST_F(KeptInputsTest, ASecondPlayOfTheSameMarksIsDropped) {
    MarkCard(board, CardFromText("KS"));
    MarkCard(board, CardFromText("KC"));
    kept.Keep(Play());
    kept.Keep(Play());
    EXPECT_EQ(Drain(true), (Kinds{kPlay})) << "marks made before the sequence may be played";

    kept.Keep(Play());
    EXPECT_EQ(Drain(false), Kinds{}) << "nothing changed since the last play";
}

TEST_F(KeptInputsTest, APlayWithNothingMarkedIsDropped) {
    // The flag alone does not let a play out: it is true here, but no card is marked.
    kept.Keep(Play());
    EXPECT_EQ(Drain(true), Kinds{});
}

TEST_F(KeptInputsTest, InputsAimedAtAnEarlierDealOrAnEndedGameAreDropped) {
    kept.Keep(ClickOn(board, "KS", kDeal - 1));
    kept.Keep(Play(kDeal - 1));
    EXPECT_EQ(Drain(), Kinds{});

    kept.Keep(ClickOn(board, "KS"));
    board.gblGameInProgress = false;
    EXPECT_EQ(Drain(), Kinds{});
}

TEST_F(KeptInputsTest, SpaceKeepsToTheCardItFramed) {
    kept.Keep(Space(CardFromText("KS")));
    EXPECT_EQ(Drain(true, CardFromText("KC")), Kinds{}) << "the frame left its card";
    kept.Keep(Space(CardFromText("KS")));
    EXPECT_EQ(Drain(true, CardFromText("KS")), Kinds{KeptInput::Kind::ClickFramed});
    kept.Keep(Space(kNoCard));
    EXPECT_EQ(Drain(true, CardFromText("KC")), Kinds{KeptInput::Kind::ClickFramed})
        << "after kept arrow keys, whatever the frame is on";
    kept.Keep(Space(kNoCard));
    EXPECT_EQ(Drain(true, kNoCard), Kinds{}) << "no frame, nothing to click";
}

}  // namespace
}  // namespace zandrel

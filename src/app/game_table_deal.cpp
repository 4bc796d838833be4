/*
 * Lays a deal on the board, with its animations, sounds and panels. StartNewDeal shows the
 * shuffling message, charges the fee and hands over to DealBoard, which is also the entry point
 * for a redeal. DealBoard resets the tally, marks and keyboard first, then orders the deck, draws
 * the cards and brings the controls back. Events are pumped along the way, so both run under the
 * busy guard.
 */
#include <QTimer>

#include "app/command_state.h"
#include "app/deal_again_line.h"
#include "app/game_table.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "rules/qt/message_window.h"
#include "scoring/money.h"
#include "shell/effects.h"
#include "shell/qt/window_motion.h"
#include "shell/random_source.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/scaled_controls.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {

}  // namespace

void GameTable::StartNewDeal() {
    BusyScope busy(*this);
    context_.commands.Apply(CommandMoment::Shuffle);
    context_.surface.ClearToBackground();
    lblDealAgain->hide();
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }

    MessageWindow message(context_.window, context_.motion);
    message.SetAccentColor(BgrColor(palette::kGreen));
    message.SetFirstLine(tr("Shuffling the Cards."));
    //: The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.
    message.SetSecondLine(tr("  Deducting %1 from your bankroll...").arg(MoneyText(ScoringConstants::gblEntryFee)));
    message.ShowAndSlideIn();

    RunShuffleAnimation();

    context_.effects.WaitSeconds(2.5f);
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("message2.wav", SoundMode::ToEnd);
    }
    context_.motion.ShrinkWindow(message, "UP");
    context_.effects.WaitSeconds(0.01f);

    // DealBoard reads this flag to choose between the saved deck and a shuffle, so it must be
    // false before that call.
    board_.gblSameDeal = false;
    ShowScore();
    context_.status.Reveal();
    tally_.gblScoreNeededReached = false;
    // The charge belongs here and not in DealBoard, because a redeal of the same cards calls
    // DealBoard too and must not pay again.
    ChargeEntryFee();
    DealBoard();
}

// A fan of random pictures zigzags across the board twice while the message is up.
void GameTable::RunShuffleAnimation() {
    // Each band draws 60 cards: three rounds of ten steps down and ten up. From x = 0 and y = 0
    // the first card lands at (12, 5), the lowest at y = 50, and the band ends at (720, 0). Twelve
    // pauses of 0.1 seconds add 1.2 seconds over both bands.
    for (int band : {0, 360}) {
        int x = 0;
        int y = band;
        if (WindowWidthTwips() < 11000) {
            x = -10;
            y = band - 50;
        }
        for (int round = 0; round < 3; ++round) {
            for (int step : {5, -5}) {
                for (int i = 0; i < 10; ++i) {
                    PumpEvents();
                    const int picture = static_cast<int>(context_.random.Rnd() * 100) + 1;
                    y += step;
                    x += 12;
                    context_.surface.DrawCard(picture, x, y);
                }
                context_.effects.WaitSeconds(0.1f);
            }
        }
    }
}

void GameTable::DealBoard() {
    BusyScope busy(*this);
    ++dealsLaid_;
    lblDealAgain->hide();
    // Inputs kept so far were aimed at the cards about to be replaced, so applying them to the new
    // deal would mark the wrong ones.
    kept_.Clear();
    marksChangedSincePlay_ = false;
    context_.commands.Apply(CommandMoment::DealStarts);
    lblTimer->hide();
    context_.toolbar.HideButtons();

    ResetGameTally(tally_);
    ShowScore();
    context_.status.ShowScoreReached(false);
    context_.status.ShowPlayerStatus(context_.player);

    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kHandResting));
    }

    ResetBoardForDeal(board_);
    keyboard_->Reset();

    context_.surface.ClearToBackground();
    PrepareDeck(board_);
    PumpEvents();
    if (board_.gblSameDeal) {
        ReplaySavedDeck(board_);
    } else {
        // A chosen number serves one deal: it is copied and then reset, so the next fresh deal
        // draws its own. A same deal does not come this way and leaves a pending choice in place.
        const DealNumber number = chosenDeal_ ? *chosenDeal_ : DrawDealNumber(context_.random);
        chosenDeal_.reset();
        ShuffleNumberedDeck(board_, number);
        CenterBoard(board_, context_.toolbar.Height(), context_.status.Height(),
                    ScaledControls::LayoutGeometryOf(*lblHand[0]).height());
    }

    DealCardsOntoBoard();
    FinishDeal(board_);
    emit dealLaid(board_.dealNumber);

    context_.commands.Apply(CommandMoment::DealEnds);

    lblTimer->setCaption(TimerBonusCaption(ScoringConstants::gblTimerBonusStart));
    lblTimer->show();
    // The bonus is shown in full but the clock stays stopped, since it may run only after a card
    // has left the board.
    Timer1->stop();

    context_.toolbar.ShowButtonsOneByOne([this] { PumpEvents(); });
    RippleHandPanels();

    tally_.gblElapsedSeconds = 0;
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("ding.wav", SoundMode::Background);
    }
}

void GameTable::DealCardsOntoBoard() {
    board_.gblCardsOnBoard = 0;
    // Positions count from 1 through columns times rows, so a grid of 10 by 5 would run from 1 to
    // 50. A position that yields no card is skipped without a draw or a pause.
    for (int position = 1; position <= board_.gblNumCols * board_.gblNumRows; ++position) {
        PumpEvents();
        const DealtCard dealt = PlaceDealtCard(board_, position);
        if (dealt.card == kNoCard) {
            continue;
        }
        context_.surface.DrawCard(dealt.card, dealt.x, dealt.y);
        if (dealt.pauseAfter) {
            // The sound played to its end sets the pace of the deal; with the sound off, a short
            // wait takes its place.
            if (SoundOn()) {
                context_.effects.PlaySoundEffect("deal.wav", SoundMode::ToEnd);
            } else {
                context_.effects.WaitSeconds(0.05f);
            }
        }
    }
}

// Three passes show the panels, turn them yellow and return them to the resting colour. Each step
// waits 0.025 seconds, so ten panels would take 0.75 seconds.
void GameTable::RippleHandPanels() {
    const auto step = [this](Panel3D* panel, std::uint32_t color) {
        panel->setBackColor(BgrColor(color));
        context_.effects.WaitSeconds(0.025f);
    };
    for (Panel3D* panel : lblHand) {
        panel->show();
        step(panel, palette::kHandResting);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kYellow);
    }
    for (Panel3D* panel : lblHand) {
        step(panel, palette::kHandResting);
    }
}

}  // namespace zandrel

/*
 * Runs a deal from the shuffling message to the last hand panel's ripple. StartNewDeal takes the
 * full path: message, animation, entry fee, cards, spoken line. DealBoard is the part that lays
 * the cards, and callers replaying a deal enter there directly, so they pay no fee. Which deck is
 * laid depends on the board's gblSameDeal flag and on chosenDeal_. Events are pumped throughout,
 * so each entry point holds a BusyScope while it works.
 */
#include "app/deal_sequence.h"

#include <optional>
#include <utility>

#include "app/command_state.h"
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/status_bar.h"
#include "app/toolbar.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "board/qt/keyboard_play.h"
#include "common/effects.h"
#include "common/money.h"
#include "common/random_source.h"
#include "players/player_record.h"
#include "rules/qt/message_window.h"
#include "scoring/player_money.h"
#include "shell/qt/ceremony_skip.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/window_motion.h"
#include "ui/window_text.h"

namespace zandrel {

DealSequence::DealSequence(GameTable& table) : table_(table), context_(table.context()) {}

// The fee is charged after the ceremony and before the cards are laid, and the spoken line comes
// last because it needs the new deal number and the reduced bankroll.
void DealSequence::StartNewDeal() {
    GameTable::BusyScope busy(table_);
    // The exchange clears hurryShuffle_ as it is read, so a hurried shuffle applies to one deal.
    // The optional lets the skip end at the reset below, before the fee and the cards.
    std::optional<CeremonySkip> skip(std::in_place, std::exchange(hurryShuffle_, false));
    context_.commands.Apply(CommandMoment::Shuffle);
    emit table_.shuffleStarted();
    context_.surface.ClearToBackground();
    table_.HideDealAgain();
    table_.hands().HideAll();

    MessageWindow message(context_.window, context_.motion);
    message.SetAccentColor(BgrColor(palette::kGreen));
    message.SetFirstLine(tr("Shuffling the Cards."));
    //: The second line of the shuffling message; %1 is the entry fee. The leading blanks indent it.
    message.SetSecondLine(
        tr("  Deducting %1 from your bankroll...").arg(MoneyText(ScoringConstants::gblEntryFee)));
    message.ShowAndSlideIn();

    RunShuffleAnimation();

    context_.effects.WaitSeconds(2.5f);
    table_.sounds().PlayIfSoundOn("message2.wav");
    context_.motion.ShrinkWindow(message, "UP");
    context_.effects.WaitSeconds(0.01f);
    skip.reset();

    // Must be cleared before DealBoard, which would otherwise replay the saved deck after a fee
    // was paid for a fresh one.
    table_.board().gblSameDeal = false;
    table_.ShowScore();
    context_.status.Reveal();
    table_.tally().gblScoreNeededReached = false;
    ChargeEntryFee();
    DealBoard();
    AnnounceDeal();
}

void DealSequence::AnnounceDeal() {
    table_.announcer().Announce(tr("Deal %1, %2 paid. Bankroll %3.")
                                    .arg(QString::number(table_.board().dealNumber),
                                         MoneyText(ScoringConstants::gblEntryFee),
                                         MoneyText(context_.player.gblBankroll)));
}

// The FeePaid stage is kept before the bankroll changes, and the record is saved before the status
// bar shows the new amount.
void DealSequence::ChargeEntryFee() {
    table_.KeepUnfinishedGame(GameStage::FeePaid);
    // The qualifier is needed: inside this class the plain name finds the member function, which
    // takes no argument.
    zandrel::ChargeEntryFee(context_.player);
    context_.savePlayerRecord();
    context_.status.ShowPlayerStatus(context_.player);
}

// Each of the two bands draws 3 x 2 x 10 = 60 pictures. Ten steps of 5 take y down 50 and ten more
// bring it back, while x gains 240 a round, so a wide window's first band ends at x = 720, y = 0.
void DealSequence::RunShuffleAnimation() {
    for (int band : {0, 360}) {
        int x = 0;
        int y = band;
        if (table_.WindowWidthTwips() < 11000) {
            x = -10;
            y = band - 50;
        }
        for (int round = 0; round < 3; ++round) {
            for (int step : {5, -5}) {
                for (int i = 0; i < 10; ++i) {
                    GameTable::PumpEvents();
                    // For an Rnd below 1 this gives 1 to 100: 0.37 becomes picture 38.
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

void DealSequence::DealBoard() {
    // Nested when reached through StartNewDeal; the scope counts its depth, so the end-of-sequence
    // work runs once, when the outermost scope closes.
    GameTable::BusyScope busy(table_);
    ++dealsLaid_;
    table_.HideDealAgain();
    table_.ForgetKeptInputs();
    table_.ApplyDealStarts();
    table_.HideClock();
    context_.toolbar.HideButtons();

    Board& board = table_.board();
    ResetGameTally(table_.tally());
    table_.ShowScore();
    context_.status.ShowScoreReached(false);
    context_.status.ShowPlayerStatus(context_.player);

    table_.hands().RestAll();

    ResetBoardForDeal(board);
    table_.keyboard().Reset();

    context_.surface.ClearToBackground();
    PrepareDeck(board);
    GameTable::PumpEvents();
    if (board.gblSameDeal) {
        ReplaySavedDeck(board);
    } else {
        // A chosen number is used once and then forgotten. The replay branch leaves it alone, so
        // it still waits for the next fresh deal.
        const DealNumber number = chosenDeal_ ? *chosenDeal_ : DrawDealNumber(context_.random);
        chosenDeal_.reset();
        ShuffleNumberedDeck(board, number);
        CenterBoard(board, context_.toolbar.Height(), context_.status.Height(),
                    table_.hands().LaidHeight());
    }

    DealCardsOntoBoard();
    FinishDeal(board);
    emit table_.dealLaid(board.dealNumber);

    context_.commands.Apply(CommandMoment::DealEnds);

    table_.ShowFullClock();

    context_.toolbar.ShowButtonsOneByOne([] { GameTable::PumpEvents(); });
    table_.hands().Ripple();

    // Zeroed after the buttons and the ripple, so that time spent on them is not counted against
    // the player.
    table_.tally().gblElapsedSeconds = 0;
    table_.sounds().PlayIfSoundOn("ding.wav", SoundMode::Background);
}

// Positions count from 1, so 8 columns of 7 rows run from 1 to 56. A position without a card is
// passed over with neither drawing nor pause.
void DealSequence::DealCardsOntoBoard() {
    Board& board = table_.board();
    board.gblCardsOnBoard = 0;
    for (int position = 1; position <= board.gblNumCols * board.gblNumRows; ++position) {
        GameTable::PumpEvents();
        const DealtCard dealt = PlaceDealtCard(board, position);
        if (dealt.card == kNoCard) {
            continue;
        }
        context_.surface.DrawCard(dealt.card, dealt.x, dealt.y);
        if (dealt.pauseAfter) {
            table_.sounds().PlayOrWait("deal.wav", 0.05f);
        }
    }
}

}  // namespace zandrel

/*
 * Detects that no play is left and takes the game through its ending. CheckForEndOfGame stops the
 * clock, saves the player's record, fixes the result and announces it, then branches on the score.
 * A loss goes to the statistics window, whose answer may start another deal; a win is settled
 * first and then celebrated with flashing panels and a card cascade. The busy guard taken at the
 * start covers all of this, including a deal begun from here.
 */
#include <QTimer>

#include "app/command_state.h"
#include "app/game_table.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "rules/play_search.h"
#include "rules/qt/message_window.h"
#include "rules/solver.h"
#include "scoring/qt/game_stats_window.h"
#include "shell/effects.h"
#include "shell/qt/window_motion.h"
#include "shell/random_source.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/window_text.h"

namespace zandrel {

void GameTable::CheckForEndOfGame() {
    // This test comes before the busy guard, so a call made while plays remain changes nothing.
    if (AnyPlayLeft(board_)) {
        return;
    }
    BusyScope busy(*this);
    Timer1->stop();
    tally_.gblScoreNeededReached = true;
    context_.savePlayerRecord();
    context_.commands.Apply(CommandMoment::GameOver);
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }
    board_.gblGameInProgress = false;
    // The score is kept apart from the tally because a redeal chosen in the statistics window
    // resets the tally.
    finishedScore_ = ScoreWithoutTimer(tally_, board_.gblCardsOnBoard);

    // The comparison is strict, so a score exactly equal to the entry fee is a win.
    const bool lost = tally_.gblGameScore < ScoringConstants::gblEntryFee;
    const QString score = MoneyText(tally_.gblGameScore);
    const QString ending =
        lost ? tr("No more plays. Game over: the game score %1 is below the %2 entry fee.")
                   .arg(score, MoneyText(ScoringConstants::gblEntryFee))
             : tr("No more plays. You won with a game score of %1.").arg(score);
    // The last play and the ending are joined into one announcement, and the play's text is then
    // cleared so that a later ending does not repeat it.
    announcer_->Announce(playLine_.isEmpty() ? ending : playLine_ + QLatin1Char(' ') + ending);
    playLine_.clear();
    if (lost) {
        // The loss is recorded before EndLostGame, which may deal the board again and wipe the
        // tally.
        RecordFinishedGame(std::nullopt);
        EndLostGame();
    } else {
        context_.status.ShowScoreReached(true);
        if (tally_.gblScoreboardDue) {
            // The flag is lowered before the win is settled, so the same win is not settled twice.
            // Settling also comes before the show, which pumps events and takes several seconds.
            tally_.gblScoreboardDue = false;
            const WonGame won = SettleWin();
            PlayWinSequence();
            ShowFinalScoreboard(won);
        }
    }
    if (gblNewDealRequested) {
        // The request is cleared before it is acted on, so one choice leads to one deal.
        gblNewDealRequested = false;
        StartNewDeal();
    }
    ShowDealAgainWhenOver();
}

void GameTable::EndLostGame() {
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Schz.wav", SoundMode::ToEnd);
    }
    context_.effects.WaitSeconds(0.5f);
    ShowScore();
    context_.surface.ClearToBackground();
    GameStatsWindow stats(context_.window, context_.motion, context_.effects, SoundOn(),
                          {board_.gblGameInProgress, board_.gblCardsOnBoard, tally_.gblGameScore,
                           CountDifferentHands(tally_)},
                          {[this] { context_.window.setEnabled(true); },
                           [this] { context_.surface.ClearToBackground(); }});
    stats.exec();
    switch (stats.choice()) {
        case GameStatsWindow::Choice::NewDeal:
            // A new deal is only requested here; CheckForEndOfGame starts it after this method has
            // returned and the statistics window is gone.
            gblNewDealRequested = true;
            break;
        case GameStatsWindow::Choice::SameDeal:
            // The same cards are dealt at once through DealBoard, which bypasses the fee charged
            // in StartNewDeal.
            board_.gblSameDeal = true;
            DealBoard();
            break;
        case GameStatsWindow::Choice::ExitGame:
            context_.closeWindow();
            break;
        case GameStatsWindow::Choice::Ok:
            break;
    }
}

void GameTable::PlayWinSequence() {
    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kYellow));
        panel->show();
    }
    context_.effects.WaitSeconds(0.25f);
    // The panels end this loop yellow; DealBoard gives them the resting colour again.
    for (std::uint32_t color :
         {palette::kHandResting, palette::kYellow, palette::kHandResting, palette::kYellow}) {
        for (Panel3D* panel : lblHand) {
            panel->setBackColor(BgrColor(color));
            context_.effects.WaitSeconds(0.01f);
        }
    }
    context_.surface.ClearToBackground();
    QWidget& window = context_.window;
    // With the window disabled, the player's clicks and keys do not reach it while the show pumps
    // events.
    window.setEnabled(false);

    MessageWindow message(window, context_.motion);
    message.SetFirstLine(tr("No more plays.  You Won!!!"));
    message.SetSecondLine(tr("Preparing to calculate final score ..."));
    message.ShowAndSlideIn();
    PumpEvents();

    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Shim.wav", SoundMode::ToEnd);
    }
    context_.effects.WaitSeconds(0.25f);
    for (Panel3D* panel : lblHand) {
        panel->hide();
        context_.effects.WaitSeconds(0.05f);
    }
    RunCardCascade();

    context_.effects.WaitSeconds(1.0f);
    context_.surface.ClearToBackground();
    window.raise();
    window.activateWindow();
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("message2.wav", SoundMode::ToEnd);
    }
}

// Four bands of cards bounce across the window, down and up twice each.
void GameTable::RunCardCascade() {
    const int screenTwips = ScreenWidthTwips();
    for (int bandTop : {40, 60, 80, 100}) {
        // Narrower screens start further left: -5 below 10000 twips, 20 from there up to 10999,
        // and 62 from 11000.
        int x = screenTwips < 10000 ? -5 : screenTwips < 11000 ? 20 : 62;
        int y = bandTop;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 15; ++i) {
                PumpEvents();
                context_.surface.DrawCard(static_cast<int>(context_.random.Rnd() * 100) + 1, x, y);
                y += 22;
                x += 10;
            }
            context_.effects.WaitSeconds(0.05f);
            int last = 0;
            for (int i = 0; i < 15; ++i) {
                PumpEvents();
                last = static_cast<int>(context_.random.Rnd() * 100) + 1;
                context_.surface.DrawCard(last, x, y);
                y -= 22;
                x += 10;
            }
            // The loop draws before it moves, so its last card lies 22 above the band's bottom
            // turn short of the top. This draw closes the gap: with bandTop 40, y falls to 370,
            // the loop's last card is at 62, and this one lands at 40.
            context_.surface.DrawCard(last, x, y);
            context_.effects.WaitSeconds(0.05f);
        }
    }
}

}  // namespace zandrel

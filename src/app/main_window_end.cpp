/*
 * Ends the game once no play is left. CheckForEndOfGame stops the clock, saves the player and
 * turns the game commands off, then splits on the score: below the entry fee it shows the
 * statistics window and acts on the choice made there, otherwise it may run the win celebration. A
 * new deal is only noted along the way and started at the very end.
 */
#include <QAction>
#include <QTimer>

#include "app/main_window.h"
#include "board/qt/board_surface.h"
#include "rules/play_search.h"
#include "rules/qt/message_window.h"
#include "scoring/qt/game_stats_window.h"
#include "shell/effects.h"
#include "shell/random_source.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

void MainWindow::CheckForEndOfGame() {
    if (AnyPlayLeft(board_)) {
        return;
    }
    BusyScope busy(*this);
    Timer1->stop();
    // Set at this point whatever the score is, so it does not tell a win from a loss; StartNewDeal
    // clears it.
    tally_.gblScoreNeededReached = true;
    SavePlayerRecord();
    for (int index : {2, 3, 4, 7}) {
        DisableToolButton(index);
    }
    SetInGameCommandsEnabled(false);
    for (Panel3D* panel : lblHand) {
        panel->hide();
    }
    // Cleared before the statistics window is built, because that window is given this value.
    board_.gblGameInProgress = false;

    // A score equal to the entry fee already counts as a win.
    if (tally_.gblGameScore < ScoringConstants::gblEntryFee) {
        if (SoundOn()) {
            services_.effects.PlaySoundEffect("Schz.wav", SoundMode::ToEnd);
        }
        services_.effects.WaitSeconds(0.5f);
        ShowScore();
        c_score->repaint();
        surface_->ClearToBackground();
        GameStatsWindow stats(*this, motion_, services_.effects, SoundOn(),
                              {board_.gblGameInProgress, board_.gblCardsOnBoard, tally_.gblGameScore,
                               CountDifferentHands(tally_)},
                              {[this] { setEnabled(true); }, [this] { surface_->ClearToBackground(); }});
        stats.exec();
        switch (stats.choice()) {
            case GameStatsWindow::Choice::NewDeal:
                // Only noted here: the statistics window is gone by the time the flag is tested
                // below.
                gblNewDealRequested = true;
                break;
            case GameStatsWindow::Choice::SameDeal:
                // The flag must be set before DealBoard reads it. Going straight there skips
                // StartNewDeal, with its message and its call to ChargeEntryFee.
                board_.gblSameDeal = true;
                DealBoard();
                break;
            case GameStatsWindow::Choice::ExitGame:
                close();
                break;
            case GameStatsWindow::Choice::Ok:
                break;
        }
    } else {
        c_score->setForeColor(BgrColor(palette::kGreen));
        if (tally_.gblScoreboardDue) {
            PlayWinSequence();
            // Cleared so that the celebration does not run a second time for the same win.
            tally_.gblScoreboardDue = false;
        }
    }
    if (gblNewDealRequested) {
        // Cleared first, so that one request leads to one deal.
        gblNewDealRequested = false;
        StartNewDeal();
    }
}

void MainWindow::PlayWinSequence() {
    for (Panel3D* panel : lblHand) {
        panel->setBackColor(BgrColor(palette::kYellow));
        panel->show();
    }
    services_.effects.WaitSeconds(0.25f);
    for (std::uint32_t color : {palette::kHandResting, palette::kYellow, palette::kHandResting, palette::kYellow}) {
        for (Panel3D* panel : lblHand) {
            panel->setBackColor(BgrColor(color));
            services_.effects.WaitSeconds(0.01f);
        }
    }
    surface_->ClearToBackground();
    // The window takes no input during the celebration. Each way through the rest of this method
    // must reach the setEnabled(true) at its end.
    setEnabled(false);

    MessageWindow message(*this, motion_);
    message.SetFirstLine("No more plays.  You Won!!!");
    message.SetSecondLine("Preparing to calculate final score ...");
    message.ShowAndSlideIn();
    PumpEvents();

    if (SoundOn()) {
        services_.effects.PlaySoundEffect("Shim.wav", SoundMode::ToEnd);
    }
    services_.effects.WaitSeconds(0.25f);
    for (Panel3D* panel : lblHand) {
        panel->hide();
        services_.effects.WaitSeconds(0.05f);
    }
    RunCardCascade();

    services_.effects.WaitSeconds(1.0f);
    surface_->ClearToBackground();
    raise();
    activateWindow();
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("message2.wav", SoundMode::ToEnd);
    }
    // The final scoreboard gives the window back to the player; until a game has
    // one, the celebration does.
    setEnabled(true);
}

// Four bands of cards bounce across the window, down and up twice each.
void MainWindow::RunCardCascade() {
    const int screenTwips = ScreenWidthTwips();
    for (int bandTop : {40, 60, 80, 100}) {
        // From a start of 62 and a band top of 40, fifteen steps lead to x 212 and y 370, and
        // fifteen more to x 362 and y 40. The second pass goes on from there and ends at x 662.
        int x = screenTwips < 10000 ? -5 : screenTwips < 11000 ? 20 : 62;
        int y = bandTop;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 15; ++i) {
                PumpEvents();
                surface_->DrawCard(static_cast<int>(services_.random.Rnd() * 100) + 1, x, y);
                y += 22;
                x += 10;
            }
            services_.effects.WaitSeconds(0.05f);
            int last = 0;
            for (int i = 0; i < 15; ++i) {
                PumpEvents();
                last = static_cast<int>(services_.random.Rnd() * 100) + 1;
                surface_->DrawCard(last, x, y);
                y -= 22;
                x += 10;
            }
            // The upward loop draws before it moves, so its last card lies 22 below the band top.
            // Drawing the same picture once more completes the bounce.
            surface_->DrawCard(last, x, y);
            services_.effects.WaitSeconds(0.05f);
        }
    }
}

}  // namespace zandrel

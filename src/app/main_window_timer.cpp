/*
 * Runs the game clock and stops it while a window or a minimised board keeps the player from the
 * cards. TimerTick counts the seconds and shows the bonus that is left. Whatever stops the clock
 * here restarts it through ApplyTimerStartRule, so it resumes only if the game calls for it.
 */
#include <QEvent>
#include <QTimer>

#include "app/main_window.h"
#include "board/qt/board_surface.h"
#include "scoring/game_tally.h"
#include "scoring/money.h"
#include "scoring/qt/game_stats_window.h"
#include "shell/effects.h"
#include "ui/panel_3d.h"

namespace zandrel {

void MainWindow::TimerTick() {
    tally_.gblElapsedSeconds += 1;
    const int bonus = TimerBonus(tally_);
    lblTimer->setCaption(bonus <= 0 ? QString("  Timer Bonus: NONE  ")
                                    : "  Timer Bonus: " + QString::fromStdString(FormatMoney(bonus)) + "  ");
}

// The clock runs only while a game is on and a card has left the board.
void MainWindow::ApplyTimerStartRule() {
    // This only starts the clock; stopping it is left to the callers. Starting a QTimer that
    // already runs begins its interval again.
    if (board_.gblGameInProgress && board_.gblCardsOnBoard < ScoringConstants::kDealSize) {
        Timer1->start();
    }
}

void MainWindow::OpenGameWindow(QDialog& window) {
    if (board_.gblGameInProgress) {
        pic_covercards->show();
        pic_covercards->raise();
    }
    services_.effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    // Stopped before exec, whose own event loop would go on delivering ticks while the window is
    // open.
    Timer1->stop();
    window.exec();
    // The rule is asked again because the window may have been opened with no game on or before
    // the first hand.
    ApplyTimerStartRule();
    pic_covercards->hide();
}

void MainWindow::RunGameStats(bool paused) {
    BusyScope busy(*this);
    GameStatsWindow stats(*this, motion_, services_.effects, SoundOn(),
                          {board_.gblGameInProgress, board_.gblCardsOnBoard, tally_.gblGameScore,
                           CountDifferentHands(tally_)},
                          {});
    // Pausing differs only in how the window is dressed; the clock stops either way in
    // OpenGameWindow.
    if (paused) {
        stats.DressAsPaused();
    }
    OpenGameWindow(stats);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        RepaintWholeWindow();
    }
    if (event->type() == QEvent::WindowStateChange) {
        // A minimised board cannot be seen, so its clock does not run.
        if (isMinimized()) {
            Timer1->stop();
        } else {
            ApplyTimerStartRule();
        }
    }
}

}  // namespace zandrel

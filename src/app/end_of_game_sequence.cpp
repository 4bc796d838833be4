/*
 * Decides whether a game is over and plays out its ending. CheckForEndOfGame stops the clock,
 * fixes the score, announces the result and then branches to the lost or the won path. Both paths
 * show a modal window whose New Deal choice only sets gblNewDealRequested; the deal starts once
 * the path has returned. A Same Deal choice lays the cards at once, so the board and tally may
 * already belong to a new game when the path returns.
 */
#include "app/end_of_game_sequence.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/command_state.h"
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"
#include "common/random_source.h"
#include "rules/play_search.h"
#include "rules/qt/message_window.h"
#include "rules/solver.h"
#include "scoring/qt/game_stats_window.h"
#include "ui/announcer.h"
#include "ui/colors.h"
#include "ui/twips.h"
#include "ui/window_motion.h"
#include "ui/window_text.h"

namespace zandrel {

EndOfGameSequence::EndOfGameSequence(GameTable& table) : table_(table), context_(table.context()) {}

// Returns before changing anything while a play is left, so it can be called after each move.
bool EndOfGameSequence::CheckForEndOfGame(const QString& playLine) {
    Board& board = table_.board();
    GameTally& tally = table_.tally();
    if (AnyPlayLeft(board)) {
        return false;
    }
    GameTable::BusyScope busy(table_);
    table_.StopClock();
    tally.gblScoreNeededReached = true;
    context_.savePlayerRecord();
    context_.commands.Apply(CommandMoment::GameOver);
    table_.hands().HideAll();
    board.gblGameInProgress = false;
    // Taken now because dealing the same cards again from the closing window resets the tally.
    finishedScore_ = ScoreWithoutTimer(tally, board.gblCardsOnBoard);

    // A score equal to the entry fee counts as a win; only one below it loses.
    const bool lost = tally.gblGameScore < ScoringConstants::gblEntryFee;
    const QString score = MoneyText(tally.gblGameScore);
    const QString ending =
        lost ? tr("No more plays. Game over: the game score %1 is below the %2 entry fee.")
                   .arg(score, MoneyText(ScoringConstants::gblEntryFee))
             : tr("No more plays. You won with a game score of %1.").arg(score);
    // Joined into one announcement, with the last play's line ahead of the ending.
    table_.announcer().Announce(playLine.isEmpty() ? ending : playLine + QLatin1Char(' ') + ending);
    if (lost) {
        // Recorded before EndLostGame, where a Same Deal choice would already have reset the
        // tally.
        table_.RecordFinishedGame(std::nullopt);
        EndLostGame();
    } else {
        context_.status.ShowScoreReached(true);
        if (tally.gblScoreboardDue) {
            // Lowered before the work starts, so one raised flag settles and credits one win.
            tally.gblScoreboardDue = false;
            const WonGame won = SettleWin();
            PlayWinSequence();
            ShowFinalScoreboard(won);
        }
    }
    if (gblNewDealRequested) {
        // Cleared before dealing; left set, it would start another deal at the end of the next
        // game, whatever the player chose.
        gblNewDealRequested = false;
        table_.StartNewDeal();
    }
    table_.ShowDealAgainWhenOver();
    return true;
}

void EndOfGameSequence::EndLostGame() {
    const Board& board = table_.board();
    const GameTally& tally = table_.tally();
    table_.sounds().PlayIfSoundOn("Schz.wav");
    context_.effects.WaitSeconds(0.5f);
    table_.ShowScore();
    context_.surface.ClearToBackground();
    // The score and counts are collected before the window opens, and the two callbacks let it
    // enable the main window and clear the board.
    GameStatsWindow stats(context_.window, context_.motion, context_.effects,
                          table_.sounds().SoundOn(),
                          {board.gblGameInProgress, board.gblCardsOnBoard, tally.gblGameScore,
                           CountDifferentHands(tally)},
                          {[this] { context_.window.setEnabled(true); },
                           [this] { context_.surface.ClearToBackground(); }});
    stats.exec();
    switch (stats.choice()) {
        case GameStatsWindow::Choice::NewDeal:
            gblNewDealRequested = true;
            break;
        case GameStatsWindow::Choice::SameDeal:
            // DealBoard looks at this flag to choose the saved deck, so it has to be set first.
            table_.board().gblSameDeal = true;
            table_.DealBoard();
            break;
        case GameStatsWindow::Choice::ExitGame:
            context_.closeWindow();
            break;
        case GameStatsWindow::Choice::Ok:
            break;
    }
}

void EndOfGameSequence::PlayWinSequence() {
    HandPanelRow& hands = table_.hands();
    hands.LightAll();
    context_.effects.WaitSeconds(0.25f);
    hands.Sweep({palette::kHandResting, palette::kYellow, palette::kHandResting, palette::kYellow},
                0.01f);
    context_.surface.ClearToBackground();
    QWidget& window = context_.window;
    // Not enabled again in this method; the scoreboard that follows is given the enableMainWindow
    // callback for that.
    window.setEnabled(false);

    MessageWindow message(window, context_.motion);
    message.SetFirstLine(tr("No more plays.  You Won!!!"));
    message.SetSecondLine(tr("Preparing to calculate final score ..."));
    message.ShowAndSlideIn();
    GameTable::PumpEvents();

    table_.sounds().PlayIfSoundOn("Shim.wav");
    context_.effects.WaitSeconds(0.25f);
    hands.HideOneByOne(0.05f);
    RunCardCascade();

    context_.effects.WaitSeconds(1.0f);
    context_.surface.ClearToBackground();
    window.raise();
    window.activateWindow();
    table_.sounds().PlayIfSoundOn("message2.wav");
}

// Each pass draws 15 cards down and 15 up, moving x by 300 in all. For the band at 40, y runs to
// 370 and back to 40, and the second pass goes on from the x where the first ended.
void EndOfGameSequence::RunCardCascade() {
    const int screenTwips = ScreenWidthTwips();
    for (int bandTop : {40, 60, 80, 100}) {
        // The start moves right on wider screens: 9600 twips gives -5, 10500 gives 20 and 12000
        // gives 62.
        int x = screenTwips < 10000 ? -5 : screenTwips < 11000 ? 20 : 62;
        int y = bandTop;
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < 15; ++i) {
                GameTable::PumpEvents();
                context_.surface.DrawCard(static_cast<int>(context_.random.Rnd() * 100) + 1, x, y);
                y += 22;
                x += 10;
            }
            context_.effects.WaitSeconds(0.05f);
            int last = 0;
            for (int i = 0; i < 15; ++i) {
                GameTable::PumpEvents();
                last = static_cast<int>(context_.random.Rnd() * 100) + 1;
                context_.surface.DrawCard(last, x, y);
                y -= 22;
                x += 10;
            }
            // The loop's last card was drawn at bandTop + 22, one step short; the same picture is
            // repeated where the pass ends, at bandTop.
            context_.surface.DrawCard(last, x, y);
            context_.effects.WaitSeconds(0.05f);
        }
    }
}

namespace {

// Tries the window's own screen, then the primary one; with neither, a fixed 1024 x 768 area keeps
// the width usable.
QRect AvailableScreen(const QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace

int EndOfGameSequence::ScreenWidthTwips() const {
    return PixelsToTwips(AvailableScreen(context_.window).width());
}

}  // namespace zandrel

/*
 * Holds the two steps of a won game that touch the scoreboard: settling the win, then showing the
 * result. CheckForEndOfGame runs them on either side of the celebration, and the WonGame from the
 * first tells the second whether the top ten was entered. The window reaches back to the table
 * through the callbacks in ScoreboardHost.
 */
#include "app/command_state.h"
#include "app/end_of_game_sequence.h"
#include "app/game_table.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "scoring/qt/scoreboard_window.h"

namespace zandrel {

WonGame EndOfGameSequence::SettleWin() {
    // Kept as uncredited before KeepWonGame is handed the player and the roster.
    table_.KeepUnfinishedGame(GameStage::WonUncredited);
    const WonGame won =
        KeepWonGame(table_.tally(), table_.board().gblCardsOnBoard, context_.player,
                    context_.roster, context_.topTen, context_.dataFolder, &context_.storage);
    table_.RecordFinishedGame(won);
    return won;
}

void EndOfGameSequence::ShowFinalScoreboard(const WonGame& won) {
    ScoreboardHost host;
    host.disableGameToolButtons = [this] { context_.commands.Apply(CommandMoment::GameOver); };
    host.showPlayerStatus = [this] {
        context_.status.ShowPlayerStatus(context_.player);
        context_.status.Reveal();
    };
    host.enableMainWindow = [this] { context_.window.setEnabled(true); };
    host.clearBoardSurface = [this] { context_.surface.ClearToBackground(); };
    host.repaintMainWindow = [this] { table_.RepaintWholeWindow(); };
    host.dealSameCards = [this] {
        // Set before DealBoard, which reads it to replay the saved deck; this path charges no
        // entry fee.
        table_.board().gblSameDeal = true;
        table_.DealBoard();
    };
    host.closeMainWindow = [this] { context_.closeWindow(); };

    frmScoreboard scoreboard(
        {table_.tally(), table_.board().gblCardsOnBoard, context_.player, context_.roster,
         context_.topTen, context_.dataFolder, context_.effects, context_.motion, context_.window,
         &context_.storage, won.enteredTopTen},
        std::move(host));
    scoreboard.exec();
    // Remembered rather than dealt here, so that CheckForEndOfGame starts the deal after this
    // window has closed.
    if (scoreboard.choice() == frmScoreboard::Choice::NewDeal) {
        gblNewDealRequested = true;
    }
}

}  // namespace zandrel

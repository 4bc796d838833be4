/*
 * Opens the top ten window from the board, using a view that the player list's hook also builds
 * for itself.
 */
#include "app/game_table.h"
#include "app/main_window.h"

namespace zandrel {

void MainWindow::RunTopTen() {
    GameTable::BusyScope busy(*table_);
    frmTopTen topTen(this, TopTenView());
    table_->OpenGameWindow(topTen);
}

// Built for each opening, so name and score are current.
TopTenContext MainWindow::TopTenView() {
    return {topTen_,
            services_.dataFolder.toStdString(),
            {player_.gblPlayerName, tally().gblGameScore, board().gblGameInProgress},
            player_.gblSoundOn,
            services_.effects,
            motion_,
            *this,
            &storage_};
}

}  // namespace zandrel

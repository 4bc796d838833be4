/*
 * Ends the program once the unfinished game and player record are kept.
 */
#include "app/game_table.h"
#include "app/main_window.h"

namespace zandrel {

void MainWindow::EndSession() {
    table_->KeepGameBeforeEnd();
    SavePlayerRecord();
    services_.endProgram();
}

}  // namespace zandrel

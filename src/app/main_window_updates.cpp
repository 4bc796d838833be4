#include "app/game_table.h"
#include "app/main_window.h"
#include "shell/qt/update_commands.h"

namespace zandrel {

void MainWindow::CheckForUpdates() {
    // The check's messages pump events; nothing on the board may start meanwhile.
    GameTable::BusyScope busy(*table_);
    updates_->CheckForUpdates();
}

void MainWindow::EndProgramForUpdate() {
    SavePlayerRecord();
    services_.endProgram();
}

}  // namespace zandrel

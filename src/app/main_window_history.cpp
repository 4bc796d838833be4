#include "app/game_table.h"
#include "app/main_window.h"
#include "scoring/qt/game_history_database.h"
#include "scoring/qt/history_window.h"

namespace zandrel {

void MainWindow::RunHistory() {
    std::optional<DealNumber> deal;
    {
        GameTable::BusyScope busy(*table_);
        HistoryWindow history(this, player_.gblPlayerName,
                              history_->GamesOf(player_.gblPlayerName));
        table_->OpenGameWindow(history);
        deal = history.chosenDeal();
    }
    // Once the window is gone, as if the player had chosen Choose Deal with the number typed.
    if (deal) {
        table_->RunChooseDeal(deal);
    }
}

}  // namespace zandrel

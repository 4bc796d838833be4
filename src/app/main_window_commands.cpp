#include <QAction>

#include "app/deal_caption.h"
#include "app/game_menus.h"
#include "app/game_table.h"
#include "app/main_window.h"

namespace zandrel {

void MainWindow::ConnectCommands() {
    GameMenus& m = *menus_;
    GameTable& table = *table_;
    ConnectCommand(m.MenuFileNewGame, [&table] { table.RunNewGame(); });
    ConnectCommand(m.MenuFileChooseDeal, [&table] { table.RunChooseDeal(); });
    ConnectCommand(m.MenuFileAnalyseDeal, [&table] { table.RunAnalyseDeal(); });
    ConnectCommand(m.MenuFileRestart, [&table] { table.RunRestart(); });
    ConnectCommand(m.MenuFilePauseGame, [&table] { table.RunGameStats(true); });
    ConnectCommand(m.MenuFileUndo, [&table] { table.RunUndo(); });
    ConnectCommand(m.MenuFileRefreshScreen, [&table] { table.RepaintWholeWindow(); });
    ConnectCommand(m.MenuFileExit, [this] { close(); });
    ConnectCommand(m.MenuViewGameStats, [&table] { table.RunGameStats(false); });
    ConnectCommand(m.MenuViewHint, [&table] { table.RunHint(); });
    ConnectCommand(m.MenuViewPlayerList, [this] { RunPlayerList(); });
    ConnectCommand(m.MenuCheckForUpdates, [this] { CheckForUpdates(); });
    ConnectHelpCommands();
    ConnectCommand(m.MenuViewTopTenScores, [this] { RunTopTen(); });
    ConnectCommand(m.MenuViewHistory, [this] { RunHistory(); });

    // Before the shuffle, so that the window a screen reader names as it comes back
    // from the question that gave up the deal is not named after that deal.
    connect(&table, &GameTable::shuffleStarted, this, [this] { setWindowTitle("Zandrel"); });
    connect(&table, &GameTable::dealLaid, this,
            [this](DealNumber number) { setWindowTitle(DealCaption("Zandrel", number)); });
}

// A command chosen while a sequence runs is dropped: it would start a second
// sequence inside the first.
void MainWindow::ConnectCommand(QAction* action, std::function<void()> command) {
    // Busy() is asked when the action fires, not when it is connected.
    connect(action, &QAction::triggered, this, [this, command = std::move(command)] {
        if (!Busy()) {
            command();
        }
    });
}

}  // namespace zandrel

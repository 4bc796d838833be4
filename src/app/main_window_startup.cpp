/*
 * Brings the game from launch to a board ready for play, and opens the player list again later on.
 * Load takes the data lock, shows the window, runs the title and the player list, then resumes or
 * deals a game; a false return means the start was given up. Both uses of the player list share
 * one context and one set of hooks, and the choice made there is read back from
 * player_.gblPlayerName.
 */
#include <QApplication>
#include <QCheckBox>
#include <ctime>

#include "app/game_table.h"
#include "app/main_window.h"
#include "app/toolbar.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"
#include "players/data_locks.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "players/qt/player_preferences.h"
#include "scoring/top_ten.h"
#include "scoring/top_ten_startup.h"
#include "shell/help_topics.h"
#include "shell/qt/ceremony_skip.h"
#include "shell/qt/help_window.h"
#include "shell/qt/title_window.h"
#include "shell/qt/update_commands.h"

namespace zandrel {

bool MainWindow::Load() {
    toolbar_->chkSound->hide();
    setWindowTitle("Zandrel");

    // With no data folder nothing is written, so there is nothing for two copies to spoil.
    const std::string dataFolder = services_.dataFolder.toStdString();
    // A result of 0 means the lock on the roster and top ten files was not obtained. The lock
    // comes before the top ten check, so a refused copy returns without reaching it.
    if (!dataFolder.empty() && deckLock_.InitializeDeck(DataLockFiles(
                                   dataFolder, {roster_->path(), TopTenFile(dataFolder)})) == 0) {
        const MessageRequest refusal = Notice(
            tr("Another copy of Zandrel is using the game's data -- close it and start the game "
               "again, or, "
               "if you feel no other copy is running, just restart your computer to correct this "
               "problem.")
                .toStdString(),
            "Zandrel");
        services_.effects.ShowMessage(refusal);
        return false;
    }

    CheckTopTenAtStartup(dataFolder, topTen_, services_.effects, &storage_, std::time(nullptr));

    ChooseScreenSize();
    show();
    LayoutMainWindow();
    if (!updates_->OfferAtFirstStart()) {
        return false;
    }
    ShowTitle();

    frmPlayerList players(PlayerWindows(), PlayerHooks(), board().gblGameInProgress);
    players.exec();
    if (player_.gblPlayerName.empty()) {
        // The player left the game from the list instead of choosing a player.
        return false;
    }

    // The last chance to fit the window to its real frame: FollowFrame does nothing once a deal is
    // laid.
    FollowFrame();
    // The requested number has to be set before StartNewDeal, which runs only when no unfinished
    // game was resumed.
    if (services_.firstDeal) {
        table_->ChooseNextDeal(*services_.firstDeal);
    }
    if (!table_->ResumeUnfinishedGame()) {
        table_->StartNewDeal();
    }
    preferences_->ApplyPlayerPreferences();
    show();
    raise();
    activateWindow();
    return true;
}

void MainWindow::ShowTitle() {
    GameTable::BusyScope busy(*table_);
    const CeremonySkip skip;
    frmTitle title(*this, motion_, services_.effects);
    title.exec();
    // skip has to exist before the title runs and is asked after it closes, so that skipping the
    // title hurries the shuffle after it too.
    if (skip.skipped()) {
        table_->HurryNextShuffle();
    }
}

PlayerWindowsContext MainWindow::PlayerWindows() {
    return {*roster_, player_, services_.effects, motion_, *this, &storage_};
}

PlayerListHooks MainWindow::PlayerHooks() {
    // The hooks hold a pointer to this window, so they must not outlive it.
    PlayerListHooks hooks;
    hooks.exitGame = [this] { close(); };
    hooks.checkForUpdates = [this] { CheckForUpdates(); };
    hooks.showQuickStart = [this](QWidget& owner) { ShowQuickStart(owner, false); };
    hooks.showAbout = [this](QWidget& owner) { ShowAbout(owner); };
    hooks.showHelpContents = [this](QWidget& owner) {
        help_->ShowHelpTopic(owner, kHelpContentsTopic);
    };
    hooks.showTopTen = [this] {
        // Over the player list, which is the modal window at that moment.
        QWidget* over = QApplication::activeModalWidget();
        frmTopTen topTen(over ? over : this, TopTenView());
        topTen.exec();
    };
    return hooks;
}

// The player list from the View menu: a player may be changed only between games,
// and a new player pays the entry fee at once.
void MainWindow::RunPlayerList() {
    GameTable::BusyScope busy(*table_);
    // A copy, because the list may change the name in player_ while it is open.
    const std::string before = player_.gblPlayerName;
    frmPlayerList players(PlayerWindows(), PlayerHooks(), board().gblGameInProgress);
    players.ShowCloseButton();
    table_->OpenGameWindow(players);
    // Closing the list with the same player or with none leaves the board alone: with "Ann" before
    // and after, nothing is dealt.
    if (!player_.gblPlayerName.empty() && player_.gblPlayerName != before) {
        preferences_->ApplyPlayerPreferences();
        if (!table_->ResumeUnfinishedGame()) {
            table_->StartNewDeal();
        }
    }
}

}  // namespace zandrel

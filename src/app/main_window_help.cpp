#include <QAction>
#include <QCheckBox>

#include "app/game_menus.h"
#include "app/game_table.h"
#include "app/main_window.h"
#include "app/toolbar.h"
#include "common/effects.h"
#include "players/qt/player_preferences.h"
#include "shell/help_topics.h"
#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/instructions_window.h"

namespace zandrel {

void MainWindow::BuildPreferences() {
    PreferenceHooks hooks;
    hooks.savePlayerRecord = [this] { SavePlayerRecord(); };
    hooks.openQuickStart = [this] { RunQuickStart(false); };
    hooks.busy = [this] { return Busy(); };
    preferences_ = new PlayerPreferences(*toolbar_->chkSound, *menus_->MenuFileUseHandPopups,
                                         player_, services_.effects, std::move(hooks));
    // The box takes no focus, so its state is said when Alt+S changes it.
    connect(toolbar_->chkSound, &QCheckBox::toggled, this,
            [this](bool on) { table_->Announce(on ? tr("Sound on") : tr("Sound off")); });
}

void MainWindow::ConnectHelpCommands() {
    ConnectCommand(menus_->MenuHelpContents,
                   [this] { help_->ShowHelpTopic(*this, kHelpContentsTopic); });
    // With false the do-not-show choice stays in view; only true leads to HideDoNotShow.
    ConnectCommand(menus_->MenuHelpOverview, [this] { RunQuickStart(false); });
    ConnectCommand(menus_->MenuHelpAbout, [this] { RunAbout(); });
}

// The quick start does not stop the clock, and it leaves the cards covered only
// until it has come up: the player reads it beside the board.
void MainWindow::RunQuickStart(bool hideDoNotShow) {
    GameTable::BusyScope busy(*table_);
    // The cover is not lifted in this method: the coverBoard hook set up in ShowQuickStart does
    // that.
    if (board().gblGameInProgress) {
        table_->CoverBoard();
    }
    services_.effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    // The player reads the quick start, not a board that is busy.
    unsetCursor();
    ShowQuickStart(*this, hideDoNotShow);
    setCursor(Qt::BusyCursor);
}

void MainWindow::ShowQuickStart(QWidget& owner, bool hideDoNotShow) {
    InstructionsHost host;
    host.coverBoard = [this](bool covered) {
        if (covered) {
            table_->CoverBoard();
        } else {
            table_->UncoverBoard();
        }
    };
    // The asking window passes itself as owner, so the tips belong to it and not to the main
    // window behind it.
    host.showHelpTips = [this](QWidget& tipsOwner) {
        help_->ShowHelpTopic(tipsOwner, kHelpTipsTopic);
    };
    host.savePlayerRecord = [this] { SavePlayerRecord(); };
    frmInstructions quickStart(owner, player_, services_.effects, motion_, std::move(host));
    if (hideDoNotShow) {
        quickStart.HideDoNotShow();
    }
    // exec returns only when the window is closed, so the local window and its hooks last as long
    // as they are needed.
    quickStart.exec();
}

void MainWindow::RunAbout() {
    GameTable::BusyScope busy(*table_);
    frmAbout about(*this, *this, services_.effects, player_.gblSoundOn,
                   [this] { CheckForUpdates(); });
    table_->OpenGameWindow(about);
}

// Takes no busy scope and leaves the table alone, unlike RunAbout: the player list calls it
// through a hook while it is itself the open window.
void MainWindow::ShowAbout(QWidget& owner) {
    frmAbout about(owner, *this, services_.effects, player_.gblSoundOn,
                   [this] { CheckForUpdates(); });
    about.exec();
}

}  // namespace zandrel

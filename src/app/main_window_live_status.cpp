#include <QAction>
#include <filesystem>

#include "app/game_menus.h"
#include "app/game_table.h"
#include "app/live_win_status.h"
#include "app/main_window.h"
#include "app/status_bar.h"
#include "players/live_status_setting.h"
#include "ui/panel_3d.h"

namespace zandrel {

// The live status follows every deal, play and undo; its menu item turns it off
// and on, and the choice is kept for the next run.
void MainWindow::BuildLiveStatus() {
    liveStatus_ = new LiveWinStatus(*status_->Panel3D1, *status_->c_score, table_->announcer());
    liveStatus_->setParent(this);
    const std::filesystem::path folder = services_.dataFolder.toStdString();
    const bool on = ReadLiveStatusSetting(folder);
    liveStatus_->SetEnabled(on);
    menus_->MenuFileLiveStatus->setChecked(on);
    connect(menus_->MenuFileLiveStatus, &QAction::toggled, this, [this, folder](bool checked) {
        liveStatus_->SetEnabled(checked);
        SaveLiveStatusSetting(folder, checked);
        if (checked) {
            liveStatus_->Follow(table_->board(), table_->tally());
        }
    });
    table_->SetScoreKeyNews([this] { return liveStatus_->Text(); });
    const auto follow = [this] { liveStatus_->Follow(table_->board(), table_->tally()); };
    connect(table_, &GameTable::dealLaid, liveStatus_, follow);
    connect(table_, &GameTable::positionChanged, liveStatus_, follow);
}

}  // namespace zandrel

#include <QCheckBox>
#include <QPainter>
#include <ctime>

#include "app/main_window.h"
#include "board/qt/board_painter.h"
#include "board/qt/board_surface.h"
#include "scoring/hand_kind.h"
#include "scoring/money.h"
#include "scoring/player_money.h"
#include "shell/effects.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "scoring/top_ten_startup.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {
QString Money(long long amount) { return QString::fromStdString(FormatMoney(amount)); }
}  // namespace

bool MainWindow::Load() {
    chkSound->hide();
    setWindowTitle("Zandrel");

    // With no data folder nothing is written, so there is nothing for two copies to spoil.
    if (!services_.dataFolder.isEmpty() &&
        deckLock_.InitializeDeck((services_.dataFolder + "zandrel.lock").toStdString()) == 0) {
        MessageRequest refusal;
        refusal.text =
            "Another application is using QCARD.DLL -- if you feel Windows is making a mistake "
            "reporting this, just restart your computer to correct this problem.";
        refusal.title = "Zandrel";
        refusal.buttons = MessageButtons::Ok;
        services_.effects.ShowMessage(refusal);
        return false;
    }

    CaptionHandPanels();
    lblTimer->setCaption("  Timer Bonus: " + Money(ScoringConstants::gblTimerBonusStart) + "  ");
    CheckTopTenAtStartup(services_.dataFolder.toStdString(), topTen_, services_.effects,
                         std::time(nullptr));

    ChooseScreenSize();
    show();
    surface_->PaintBackground();
    LayoutMainWindow();

    frmPlayerList players(PlayerWindows(), PlayerHooks(), board_.gblGameInProgress);
    players.exec();
    if (player_.gblPlayerName.empty()) {
        // The player left the game from the list instead of choosing a player.
        return false;
    }

    StartNewDeal();
    show();
    raise();
    activateWindow();
    return true;
}

PlayerWindowsContext MainWindow::PlayerWindows() {
    return {*roster_, player_, services_.effects, motion_, *this};
}

PlayerListHooks MainWindow::PlayerHooks() {
    PlayerListHooks hooks;
    hooks.exitGame = [this] { close(); };
    return hooks;
}

// The player list from the View menu: a player may be changed only between games,
// and a new player pays the entry fee at once.
void MainWindow::RunPlayerList() {
    BusyScope busy(*this);
    const std::string before = player_.gblPlayerName;
    frmPlayerList players(PlayerWindows(), PlayerHooks(), board_.gblGameInProgress);
    players.ShowCloseButton();
    OpenGameWindow(players);
    if (!player_.gblPlayerName.empty() && player_.gblPlayerName != before) {
        StartNewDeal();
    }
}

void MainWindow::CaptionHandPanels() {
    for (int k = 0; k < kHandKinds; ++k) {
        const HandInfo& hand = kHandTable[k];
        lblHand[k]->setCaption(QString::fromUtf8(hand.name.data(), static_cast<int>(hand.name.size())) +
                               "\r" + Money(hand.points));
    }
}

void MainWindow::RepaintWholeWindow() {
    surface_->ClearToBackground();
    surface_->Draw([this](QPainter& painter) { PaintBoard(painter, board_, *faces_, markPicture_); });
}

void MainWindow::ShowPlayerStatus() {
    c_PlayerStatus->setCaption(QString::fromStdString(PlayerStatusText(player_)));
}

void MainWindow::ChargeEntryFee() {
    zandrel::ChargeEntryFee(player_);
    SavePlayerRecord();
    ShowPlayerStatus();
    c_PlayerStatus->show();
}

}  // namespace zandrel

namespace zandrel {

void MainWindow::SavePlayerRecord() {
    if (!player_.gblPlayerName.empty()) {
        roster_->SavePlayerRecord(player_);
    }
}

}  // namespace zandrel

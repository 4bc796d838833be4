#include <QCheckBox>
#include <QPainter>

#include "app/main_window.h"
#include "board/qt/board_painter.h"
#include "board/qt/board_surface.h"
#include "scoring/hand_kind.h"
#include "scoring/money.h"
#include "scoring/player_money.h"
#include "shell/effects.h"
#include "players/players_file.h"
#include "ui/panel_3d.h"

namespace zandrel {

namespace {
QString Money(long long amount) { return QString::fromStdString(FormatMoney(amount)); }
}  // namespace

bool MainWindow::Load() {
    chkSound->hide();
    setWindowTitle("Zandrel");

    if (deckLock_.InitializeDeck((services_.dataFolder + "zandrel.lock").toStdString()) == 0) {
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

    ChooseScreenSize();
    show();
    surface_->PaintBackground();
    LayoutMainWindow();

    StartNewDeal();
    show();
    raise();
    activateWindow();
    return true;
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

/*
 * Builds and updates the bar along the bottom of the window, a panel holding one field for the
 * player and one for the score. Both fields start hidden: the player's appears with its first
 * text, while the score's waits for Reveal, however often its text is set before. LayOut must run
 * again whenever the area changes size, since nothing here follows the parent by itself.
 */
#include "app/status_bar.h"

#include <QCoreApplication>

#include "common/money.h"
#include "players/player_status.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"
#include "ui/panel_3d_accessible.h"
#include "ui/scaled_controls.h"
#include "ui/twips.h"
#include "ui/window_text.h"

namespace zandrel {

namespace {
constexpr int kBarHeightTwips = 495;
}

StatusBar::StatusBar(QWidget& parent) {
    Panel3D1 = new Panel3D(&parent, "Panel3D1");
    Panel3D1->setBackColor(BgrColor(palette::kLightGrey));
    Panel3D1->setBevelWidth(2);
    Panel3D1->setAccessibleName(QCoreApplication::translate("zandrel::StatusBar", "Status bar"));
    // So that a screen reader's own key for the status bar finds it.
    SetPanelRole(*Panel3D1, QAccessible::StatusBar);

    // Both fields are children of the bar, so LayOut gives their positions relative to it, not to
    // the window.
    c_PlayerStatus = new Panel3D(Panel3D1, "c_PlayerStatus");
    c_PlayerStatus->resize(TwipsToPixels(7680), TwipsToPixels(360));
    c_PlayerStatus->setBackColor(BgrColor(palette::kLightGrey));
    c_PlayerStatus->setBevelOuter(Panel3D::Bevel::Inset);
    c_PlayerStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c_PlayerStatus->setAccessibleName(QCoreApplication::translate("zandrel::StatusBar", "Player"));
    c_PlayerStatus->hide();

    c_score = new Panel3D(Panel3D1, "c_score");
    c_score->resize(TwipsToPixels(1875), TwipsToPixels(345));
    c_score->setBackColor(QColor(250, 250, 240));
    c_score->setBevelOuter(Panel3D::Bevel::Inset);
    c_score->setAccessibleName(QCoreApplication::translate("zandrel::StatusBar", "Game score"));
    c_score->hide();
}

void StatusBar::ShowPlayerStatus(const PlayerRecord& player) {
    c_PlayerStatus->setCaption(QString::fromStdString(PlayerStatusText(player)));
    c_PlayerStatus->show();
}

void StatusBar::ShowScore(int score) {
    //: The game's score in the status bar; %1 is a dollar amount.
    c_score->setCaption(
        QCoreApplication::translate("zandrel::StatusBar", "Game:  %1").arg(MoneyText(score)));
    // An immediate repaint rather than a queued one, so the new amount doesn't wait for the event
    // loop. While the field is hidden this draws nothing.
    c_score->repaint();
}

void StatusBar::ShowScoreReached(bool reached) {
    c_score->setForeColor(BgrColor(reached ? palette::kGreen : palette::kRed));
    // Said in words as well as by the colour.
    c_score->setAccessibleName(
        reached ? QCoreApplication::translate("zandrel::StatusBar", "Game score, entry fee reached")
                : QCoreApplication::translate("zandrel::StatusBar", "Game score"));
}

void StatusBar::Reveal() {
    c_score->show();
}

void StatusBar::LayOut(int areaWidth, int areaHeight) {
    const int height = TwipsToPixels(kBarHeightTwips);
    Panel3D1->setGeometry(0, areaHeight - height, areaWidth, height);
    // Works in twips to keep the score field 200 twips short of the right edge. In an area 9600
    // twips wide, the 1875-twip field starts at 9600 - 1875 - 200 = 7525, give or take pixel
    // rounding.
    const int w = PixelsToTwips(areaWidth);
    c_score->move(TwipsToPixels(w - PixelsToTwips(c_score->width()) - 200),
                  (height - c_score->height()) / 2);
    // The left margin is 6 pixels, not twips.
    c_PlayerStatus->move(6, (height - c_PlayerStatus->height()) / 2);
}

int StatusBar::Top() const {
    return ScaledControls::LayoutGeometryOf(*Panel3D1).y();
}

int StatusBar::Height() const {
    return ScaledControls::LayoutGeometryOf(*Panel3D1).height();
}

}  // namespace zandrel

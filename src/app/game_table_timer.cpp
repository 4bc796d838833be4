#include <QDialog>
#include <QTimer>

#include "app/game_table.h"
#include "common/effects.h"
#include "common/money.h"
#include "scoring/qt/game_stats_window.h"
#include "ui/panel_3d.h"
#include "ui/window_text.h"

namespace zandrel {

void GameTable::TimerTick() {
    tally_.gblElapsedSeconds += 1;
    const int bonus = TimerBonus(tally_);
    lblTimer->setCaption(TimerBonusCaption(bonus));
}

QString GameTable::TimerBonusCaption(int bonus) {
    if (bonus <= 0) {
        //: The timer panel once the bonus has run out; the blanks keep the text off the panel's
        //: edges.
        return tr("  Timer Bonus: NONE  ");
    }
    //: The timer panel; %1 is a dollar amount. The blanks keep the text off the panel's edges.
    return tr("  Timer Bonus: %1  ").arg(MoneyText(bonus));
}

void GameTable::ApplyTimerStartRule() {
    if (board_.gblGameInProgress && board_.gblCardsOnBoard < ScoringConstants::kDealSize &&
        gameWindowsOpen_ == 0 && !context_.window.isMinimized() && !Timer1->isActive()) {
        Timer1->start();
    }
}

void GameTable::StopClock() {
    Timer1->stop();
}

void GameTable::HideClock() {
    lblTimer->hide();
}

void GameTable::ShowFullClock() {
    lblTimer->setCaption(TimerBonusCaption(ScoringConstants::gblTimerBonusStart));
    lblTimer->show();
    Timer1->stop();
}

void GameTable::OpenGameWindow(QDialog& window) {
    if (board_.gblGameInProgress) {
        CoverBoard();
    }
    context_.effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    Timer1->stop();
    // The player works in the window, not on the board behind it.
    context_.window.unsetCursor();
    ++gameWindowsOpen_;
    window.exec();
    --gameWindowsOpen_;
    if (Busy()) {
        context_.window.setCursor(Qt::BusyCursor);
    }
    ApplyTimerStartRule();
    UncoverBoard();
}

void GameTable::RunGameStats(bool paused) {
    BusyScope busy(*this);
    GameStatsWindow stats(context_.window, context_.motion, context_.effects, sounds_.SoundOn(),
                          {board_.gblGameInProgress, board_.gblCardsOnBoard, tally_.gblGameScore,
                           CountDifferentHands(tally_)},
                          {});
    if (paused) {
        stats.DressAsPaused();
    }
    OpenGameWindow(stats);
}

}  // namespace zandrel

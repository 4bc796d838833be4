/*
 * Carries out the hint and undo commands, each under a busy scope so that no other command starts
 * midway. A hint costs time on the clock; undo puts back the board and tally that PlayMarkedCards
 * saved, then redraws the columns, score and hand panels from them.
 */
#include <QAction>

#include "app/main_window.h"
#include "board/qt/board_surface.h"
#include "rules/hint_text.h"
#include "rules/undo_snapshot.h"
#include "shell/effects.h"
#include "ui/colors.h"
#include "ui/panel_3d.h"

namespace zandrel {

void MainWindow::RunHint() {
    BusyScope busy(*this);
    const MessageRequest hint = HintMessage(board_);
    pic_covercards->show();
    pic_covercards->raise();
    services_.effects.ShowMessage(hint);
    pic_covercards->hide();
    // Elapsed seconds feed the timer bonus, so a hint lowers what the clock has left to give; the
    // label catches up at the next TimerTick.
    tally_.gblElapsedSeconds += kHintSeconds;
}

void MainWindow::RunUndo() {
    // A full deal means no hand has been taken off, so there is nothing to restore.
    if (board_.gblCardsOnBoard == ScoringConstants::kDealSize) {
        return;
    }
    BusyScope busy(*this);
    if (SoundOn()) {
        services_.effects.PlaySoundEffect("Nervous.wav", SoundMode::ToEnd);
    }
    RestoreUndo(undo_, board_, tally_);

    // The columns come back one at a time, each wiped and dealt again in place.
    for (int column = 1; column <= board_.gblNumCols; ++column) {
        surface_->FillRect(ColumnArea(column), EraseColor());
        PumpEvents();
        for (int row = 1; row <= board_.gblNumRows; ++row) {
            const CardId k = board_.BoardGrid[column][row];
            if (k != kNoCard) {
                surface_->DrawCard(k, board_.cards.GetCardX(k), board_.cards.GetCardY(k));
            }
        }
    }

    ShowScore();
    c_score->repaint();
    c_score->setForeColor(BgrColor(tally_.gblScoreNeededReached ? palette::kGreen : palette::kRed));
    // Kinds count from 1 and panels from 0: kind 1 belongs to panel 0.
    for (int kind = 1; kind <= kHandKinds; ++kind) {
        if (tally_.gblHandCount[kind] < 1) {
            ResetHandPanel(kind - 1);
        } else {
            FlashHandPanel(kind - 1);
        }
    }
    // Undo goes back one hand only; the next accepted hand enables both controls again.
    MenuFileUndo->setEnabled(false);
    DisableToolButton(2);
    RepaintWholeWindow();
}

}  // namespace zandrel

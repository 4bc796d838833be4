#include <QAction>

#include "app/game_table.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "rules/hint_text.h"
#include "shell/effects.h"
#include "ui/announcer.h"

namespace zandrel {

void GameTable::RunHint() {
    BusyScope busy(*this);
    const MessageRequest hint = HintMessage(board_);
    announcer_->Announce(QString::fromStdString(hint.text)
                             .replace(QLatin1Char('\r'), QLatin1Char(' '))
                             .simplified());
    CoverBoard();
    context_.effects.ShowMessage(hint);
    UncoverBoard();
    tally_.gblElapsedSeconds += kHintSeconds;
}

void GameTable::RunUndo() {
    if (board_.gblCardsOnBoard == ScoringConstants::kDealSize) {
        return;
    }
    BusyScope busy(*this);
    if (SoundOn()) {
        context_.effects.PlaySoundEffect("Nervous.wav", SoundMode::ToEnd);
    }
    RestoreUndo(undo_, board_, tally_);

    // The columns come back one at a time, each wiped and dealt again in place.
    for (int column = 1; column <= board_.gblNumCols; ++column) {
        context_.surface.FillRect(ColumnArea(column), EraseColor());
        PumpEvents();
        for (int row = 1; row <= board_.gblNumRows; ++row) {
            const CardId k = board_.BoardGrid[column][row];
            if (k != kNoCard) {
                context_.surface.DrawCard(k, board_.cards.GetCardX(k), board_.cards.GetCardY(k));
            }
        }
    }

    ShowScore();
    context_.status.ShowScoreReached(tally_.gblScoreNeededReached);
    for (int kind = 0; kind < kHandKinds; ++kind) {
        if (tally_.gblHandCount[kind] < 1) {
            ResetHandPanel(kind);
        } else {
            FlashHandPanel(kind);
        }
    }
    SetUndoEnabled(false);
    RepaintWholeWindow();
    emit positionChanged();
}

}  // namespace zandrel

#include "app/game_table.h"
#include "app/play_sequence.h"
#include "common/effects.h"
#include "rules/hint_text.h"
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
    ++tally_.hintsUsed;
}

void GameTable::RunUndo() {
    play_->Undo();
    emit positionChanged();
}

}  // namespace zandrel

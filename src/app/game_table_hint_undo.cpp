#include "app/game_table.h"
#include "app/play_sequence.h"
#include "common/effects.h"
#include "rules/hint_text.h"

namespace zandrel {

void GameTable::RunHint() {
    BusyScope busy(*this);
    // The message box is an alert a screen reader reads as it opens: announcing its
    // text as well would have the hint heard twice over.
    const MessageRequest hint = HintMessage(board_);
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

/*
 * Takes back the last play by restoring the saved state into the board and tally, then redrawing
 * the screen from them. The restore must come first, because the columns, score, hand rows and
 * status bar all read the restored values.
 */
#include "app/game_table.h"
#include "app/hand_panel_row.h"
#include "app/play_sequence.h"
#include "app/status_bar.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"

namespace zandrel {

void PlaySequence::Undo() {
    // With the card count at the deal size, the call returns before the sound or any change.
    if (board_.gblCardsOnBoard == ScoringConstants::kDealSize) {
        return;
    }
    // Lives until the function returns, so it also spans the events pumped between columns.
    GameTable::BusyScope busy(table_);
    table_.sounds().PlayIfSoundOn("Nervous.wav");
    GameTally& tally = table_.tally();
    RestoreUndo(undo_, board_, tally);

    // The columns come back one at a time, each wiped and dealt again in place.
    for (int column = 1; column <= board_.gblNumCols; ++column) {
        context_.surface.FillRect(ColumnArea(column), EraseColor());
        GameTable::PumpEvents();
        for (int row = 1; row <= board_.gblNumRows; ++row) {
            const CardId k = board_.BoardGrid[column][row];
            if (k != kNoCard) {
                context_.surface.DrawCard(k, board_.cards.GetCardX(k), board_.cards.GetCardY(k));
            }
        }
    }

    table_.ShowScore();
    context_.status.ShowScoreReached(tally.gblScoreNeededReached);
    for (int kind = 0; kind < kHandKinds; ++kind) {
        if (tally.gblHandCount[kind] < 1) {
            table_.hands().Reset(kind);
        } else {
            table_.hands().Flash(kind);
        }
    }
    table_.SetUndoEnabled(false);
    table_.RepaintWholeWindow();
    AnnounceUndo();
}

}  // namespace zandrel

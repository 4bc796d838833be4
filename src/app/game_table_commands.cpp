/*
 * Carries out the commands that give up a game or start it over. Each command holds the busy
 * guard, puts its question only while a game is in progress, and then changes the board's flags
 * before dealing. A new deal goes through StartNewDeal, which charges the entry fee; a redeal sets
 * gblSameDeal and calls DealBoard directly, so it never reaches that charge.
 */
#include "app/game_table.h"
#include "board/qt/board_surface.h"
#include "common/effects.h"
#include "common/money.h"
#include "ui/window_text.h"

namespace zandrel {

void GameTable::RunNewGame() {
    BusyScope busy(*this);
    if (ForfeitGameInProgress()) {
        StartNewDeal();
    }
}

bool GameTable::ForfeitGameInProgress() {
    if (board_.gblGameInProgress) {
        //: %1 is the entry fee, a dollar amount.
        const MessageRequest question = Question(
            tr("There are more plays left (the game will automatically notify you if there are not "
               "any more plays left).  Are you sure you want to forfeit game and the %1 entry fee?")
                .arg(MoneyText(ScoringConstants::gblEntryFee))
                .toStdString(),
            tr("Exit Game?").toStdString());
        // Any answer but Yes leaves the board and its marks untouched, and the false tells the
        // caller not to deal.
        if (context_.effects.ShowMessage(question) != MessageAnswer::Yes) {
            return false;
        }
        // The marks and their count are cleared together so that the two agree.
        board_.Selection.fill(kNoCard);
        board_.gblSelectedCount = 0;
        board_.gblGameInProgress = false;
    }
    return true;
}

void GameTable::RunRestart() {
    BusyScope busy(*this);
    if (!board_.gblGameInProgress) {
        StartNewDeal();
        return;
    }
    //: Yes, No and Cancel name the message's three buttons: use the words your language's buttons
    //: show.
    const MessageRequest question =
        Question(tr("Would you like to start the current game again from the beginning?\r\r"
                    "Yes = redeal the same hand without forfeiting the entry fee.\r"
                    "No = deal a new hand and forfeit the entry fee for the current game.\r"
                    "Cancel = return to the game in progress without redealing at all.\r\r\r\r")
                     .toStdString(),
                 tr("New Game or Same Deal?").toStdString(), MessageButtons::YesNoCancel);
    CoverBoard();
    const MessageAnswer answer = context_.effects.ShowMessage(question);
    UncoverBoard();
    if (answer == MessageAnswer::Yes) {
        board_.gblSameDeal = true;
        context_.surface.ClearToBackground();
        DealBoard();
    } else if (answer == MessageAnswer::No) {
        // The No button has already accepted losing the fee, so the question in
        // ForfeitGameInProgress is not put a second time.
        board_.gblGameInProgress = false;
        StartNewDeal();
    }
}

}  // namespace zandrel

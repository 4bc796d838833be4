/*
 * Hands a finished game to the history as one record of the player, deal number, tally, cards
 * left, optional win and current time.
 */
#include <ctime>

#include "app/game_table.h"
#include "scoring/game_record.h"
#include "scoring/qt/game_history_database.h"

namespace zandrel {

void GameTable::RecordFinishedGame(const std::optional<WonGame>& won) {
    context_.history.Record(RecordOfFinishedGame(context_.player, board_.dealNumber, tally_,
                                                 board_.gblCardsOnBoard, won,
                                                 static_cast<std::int64_t>(std::time(nullptr))));
}

}  // namespace zandrel

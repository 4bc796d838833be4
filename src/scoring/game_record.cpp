/*
 * Gathers the player's figures, the tally and the outcome into one history entry, changing none of
 * them.
 */
#include "scoring/game_record.h"

#include "players/player_record.h"
#include "scoring/won_game.h"

namespace zandrel {

GameRecord RecordOfFinishedGame(const PlayerRecord& player, DealNumber deal, const GameTally& tally,
                                int cardsOnBoard, const std::optional<WonGame>& won,
                                std::int64_t playedAt) {
    GameRecord record;
    record.playedAt = playedAt;
    record.dealNumber = deal;
    record.player = player.gblPlayerName;
    record.gameNumber = player.gblGamesPlayed;
    record.won = won.has_value();
    record.handPoints = tally.gblGameScore;
    // A lost game leaves finalScore empty, which keeps it distinct from a score of 0.
    if (won) {
        record.finalScore = won->finalScore;
    }
    // Copied as it stands, so a win must be credited to the player before this call.
    record.bankrollAfter = player.gblBankroll;
    record.handCounts = tally.gblHandCount;
    record.elapsedSeconds = tally.gblElapsedSeconds;
    record.hintsUsed = tally.hintsUsed;
    record.cardsLeft = cardsOnBoard;
    return record;
}

}  // namespace zandrel

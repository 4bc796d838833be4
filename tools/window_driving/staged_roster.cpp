/*
 * Adds a player to a roster in two steps: the new record is appended, then saved again with the
 * caller's figures.
 */
#include "staged_roster.h"

#include "players/player_record.h"
#include "players/players_file.h"

namespace zandrel::driving {

void AddPlayer(PlayersFile& roster, const std::string& name, std::int32_t bankroll,
               std::int32_t games) {
    PlayerRecord player;
    roster.AppendNewPlayer(name, player);
    player.gblBankroll = bankroll;
    player.gblGamesPlayed = games;
    player.gblShowInstructions = false;
    roster.SavePlayerRecord(player);
}

}  // namespace zandrel::driving

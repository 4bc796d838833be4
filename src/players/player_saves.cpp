/*
 * Saves a player's record through the storage reporter, under a key made from the name.
 */
#include "players/player_saves.h"

#include "players/players_file.h"
#include "players/storage_problem_reporter.h"

namespace zandrel {

std::string PlayerSaveKey(const std::string& name) {
    return "player:" + name;
}

bool SavePlayerThrough(StorageProblemReporter* storage, PlayersFile& roster,
                       const PlayerRecord& player) {
    // The record is captured by value but the roster by reference, so the roster must outlive any
    // retry.
    return SaveThrough(storage, StoredData::PlayerRecord, PlayerSaveKey(player.gblPlayerName),
                       [&roster, player] { return roster.SavePlayerRecord(player); });
}

}  // namespace zandrel

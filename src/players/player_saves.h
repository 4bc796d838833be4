#pragma once

#include <string>

namespace zandrel {

class PlayersFile;
class StorageProblemReporter;
struct PlayerRecord;

// The key under which a player's failed save waits to be made again.
std::string PlayerSaveKey(const std::string& name);

// Writes the player's record; when the folder refuses it, the record as it is now
// is written again at the run's next save (see StorageProblemReporter::Save).
bool SavePlayerThrough(StorageProblemReporter* storage, PlayersFile& roster,
                       const PlayerRecord& player);

}  // namespace zandrel

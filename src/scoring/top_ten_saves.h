#pragma once

#include <string>

namespace zandrel {

class StorageProblemReporter;
struct TopTenList;

// Writes the list; when the folder refuses it, the list as it is now is written
// again at the run's next save, so a new high score kept only in memory reaches
// the file once the folder has room.
bool SaveTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                       const TopTenList& list);

// Writes the ten default rows in place of the list. A list that waited to be
// written again is dropped once the reset is on disk: it would undo the reset.
bool ResetTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder);

}  // namespace zandrel

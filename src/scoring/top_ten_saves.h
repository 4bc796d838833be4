#pragma once

#include <string>

#include "common/disk_calls.h"

namespace zandrel {

class StorageProblemReporter;
struct TopTenList;

// Writes the list; when the folder refuses it, the list as it is now is written
// again at the run's next save, so a new high score kept only in memory reaches
// the file once the folder has room.
bool SaveTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                       const TopTenList& list);

// For a data folder without a top ten: the list gets the ten default rows at
// once, and the file gets them now or, when the folder refuses them (a full
// disk), at the run's next save, so that the file is made once there is room.
bool CreateTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                         TopTenList& list, DiskCalls& disk = SystemDiskCalls());

// Writes the ten default rows in place of the list, then reads the list again
// from the file. A list that waited to be written again is dropped once the
// reset is on disk: it would undo the reset. A list whose file could not be read
// is not reset: that file is never written over, and the player is told why.
bool ResetTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                        TopTenList& list);

}  // namespace zandrel

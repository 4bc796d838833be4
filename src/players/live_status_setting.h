#pragma once

#include <filesystem>

#include "common/file_result.h"

namespace zandrel {

// Whether the status bar tells, in play, if the deal can still be won. Not a field
// of the roster, whose records keep their format: a file of its own in the data
// folder, for every player of this machine. On unless the file says "off".
inline constexpr const char* kLiveStatusFile = "livestatus.dat";

bool ReadLiveStatusSetting(const std::filesystem::path& dataFolder);
FileResult SaveLiveStatusSetting(const std::filesystem::path& dataFolder, bool on);

}  // namespace zandrel

#pragma once

#include <string>

namespace zandrel {

// The file in the data folder whose presence says the program has started on
// this computer before. Not a ".dat" file: those decide the one-time move of
// old data files.
inline constexpr const char* kFirstStartMarkerName = "first-start.done";

// True exactly once per data folder: at the first start, when the marker is
// written now. False when the marker was already there, or when there is no data
// folder or it cannot hold the marker, since then the next start could not tell
// either and the player would be asked again and again.
bool ClaimFirstStart(const std::string& dataFolder);

}  // namespace zandrel

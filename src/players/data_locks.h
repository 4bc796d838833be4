#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zandrel {

// The lock files that keep two copies of the game off the same data: one in the
// data folder, and one in the real folder of each data file that a symbolic link
// keeps elsewhere. Two copies whose data folders differ but which reach one
// roster (or one top ten) through links thus meet at one lock, and the second
// is turned away before it reads a byte, as a second copy on one data folder is.
// Each folder counts once, by its real path (links and ".." resolved).
std::vector<std::string> DataLockFiles(const std::string& dataFolder,
                                       const std::vector<std::filesystem::path>& dataFiles);

}  // namespace zandrel

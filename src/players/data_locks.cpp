/*
 * Builds the list of lock file paths, one per distinct real folder, with the data folder's own
 * first. It only works out names; no lock is created or taken here.
 */
#include "players/data_locks.h"

#include <algorithm>
#include <system_error>

#include "common/durable_file.h"

namespace zandrel {

namespace {

constexpr const char* kLockFileName = "zandrel.lock";

// The folder holding `file`, by its real path as far as it exists.
std::filesystem::path RealFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::error_code error;
    std::filesystem::path real = std::filesystem::weakly_canonical(folder, error);
    // When the path cannot be resolved, the folder as given still yields a lock file.
    return error ? folder : real;
}

}  // namespace

std::vector<std::string> DataLockFiles(const std::string& dataFolder,
                                       const std::vector<std::filesystem::path>& dataFiles) {
    // The lock name is joined on only so that RealFolderOf can take it off again, which gives the
    // same folder with or without a slash at the end.
    std::vector<std::filesystem::path> folders{
        RealFolderOf(std::filesystem::path(dataFolder) / kLockFileName)};
    for (const std::filesystem::path& file : dataFiles) {
        const std::filesystem::path folder = RealFolderOf(FileAtEndOfLinks(file));
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(folder);
        }
    }
    std::vector<std::string> lockFiles;
    for (const std::filesystem::path& folder : folders) {
        lockFiles.push_back((folder / kLockFileName).string());
    }
    return lockFiles;
}

}  // namespace zandrel

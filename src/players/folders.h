#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/effects.h"

namespace zandrel {

// Where the program finds its own files and keeps the players' files. Every
// folder ends with '/'; an empty data folder means no safe place was found, and
// then no data file is read or written.
struct Folders {
    std::string gblAppFolder;   // sounds, help and updater
    std::string gblDataFolder;  // players.dat, data.tmp, topten.dat
    std::string gblPlayersFile;
};

// The folder with a '/' at its end (an empty text stays empty).
std::string WithTrailingSlash(std::string folder);

// Beside the binary in a build tree; <prefix>/share/zandrel/ once installed
// (the binary in <prefix>/bin and that folder present).
std::string ChooseAppFolder(const std::string& binaryFolder);

// The per-user data folder (absolute, as the desktop names it) + "Zandrel/";
// failing that <home>/.local/share/Zandrel/; failing that nothing, never a
// folder at the root of the file system.
std::string ChooseDataFolder(const std::string& userDataFolder, const std::string& homeFolder);

// The home folder from the password database, for when none was handed in.
std::string SystemHomeFolder();

// The file in `folder` whose name equals `name` without regard to case (the exact
// spelling first), or nothing.
std::optional<std::filesystem::path> FindFileIgnoringCase(const std::filesystem::path& folder,
                                                          const std::string& name);

// Whether the folder holds a file named "*.dat" in any case.
bool HoldsDataFiles(const std::filesystem::path& folder);

// The one-time move of players.dat and topten.dat from an older installation's
// program folder into the data folder, done only while the data folder holds no
// ".dat" file and the program folder holds one. A file is removed from the
// program folder only after its copy is safely on disk. True when a file moved.
bool MoveOldDataFiles(const std::string& appFolder, const std::string& dataFolder);

// Settles all three paths, creates the data folder when missing and makes the
// one-time move. `userDataFolder` and `homeFolder` come from the desktop; either
// may be empty. `systemHome` is asked only when neither is a usable folder.
// Without a data folder nothing is created or moved anywhere.
Folders SettleFolders(const std::string& binaryFolder, const std::string& userDataFolder,
                      const std::string& homeFolder,
                      const std::function<std::string()>& systemHome = SystemHomeFolder);

// The same from the process's environment as the desktop sets it: XDG_DATA_HOME,
// then HOME, then the account's home folder. A variable that is unset or empty
// counts as not given, never as the root of the file system.
Folders SettleFoldersFromEnvironment(
    const std::string& binaryFolder, const std::function<const char*(const char*)>& environment,
    const std::function<std::string()>& systemHome = SystemHomeFolder);

// A game with no data folder has nowhere to keep its players and high scores,
// and must not scatter them in whatever folder it was started from: it says so
// with this message and ends. Nothing when the data folder is there.
std::optional<MessageRequest> NoDataFolderMessage(const Folders& folders);

}  // namespace zandrel

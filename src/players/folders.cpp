/*
 * Settles where the program's own files and the player's data live, from the binary's folder, two
 * environment variables and the account's password entry. SettleFoldersFromEnvironment reads the
 * variables and hands them to SettleFolders, which picks both folders, creates the data folder and
 * then lets MoveOldDataFiles bring old files over. An empty data folder is the sign of failure: it
 * stops the creating and moving, and NoDataFolderMessage turns it into a message.
 */
#include "players/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>
#include <vector>

#include "common/durable_file.h"
#include "common/translation.h"

namespace zandrel {

namespace fs = std::filesystem;

namespace {

// The data folder's name never changes: the players' files live there.
constexpr const char* kDataFolderName = "Zandrel";
constexpr std::array<const char*, 2> kMovedFileNames = {"players.dat", "topten.dat"};

std::string Lowered(std::string text) {
    // std::tolower is undefined for most negative values, and a plain char beyond ASCII may be
    // negative, so each byte goes in as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The path is normalised as text before it is compared, so "/usr/.." is turned down as the root
// too.
bool IsUsableFolder(const std::string& folder) {
    return !folder.empty() && fs::path(folder).is_absolute() &&
           fs::path(folder).lexically_normal() != fs::path("/");
}

std::vector<fs::path> RegularFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // An error ends the walk with the files found so far. The type check has an error code of its
    // own, so one odd entry does not stop the loop.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) {
            files.push_back(it->path());
        }
    }
    // A folder lists its entries in no set order; sorting makes the choice among several matches
    // the same at each run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::string WithTrailingSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

std::string ChooseAppFolder(const std::string& binaryFolder) {
    if (binaryFolder.empty()) {
        return {};
    }
    // From "/usr/bin" this tries "/usr/bin/../share/zandrel" and, if that is a folder, returns
    // "/usr/share/zandrel/".
    const fs::path installed = fs::path(binaryFolder) / ".." / "share" / "zandrel";
    std::error_code error;
    if (fs::is_directory(installed, error)) {
        return WithTrailingSlash(installed.lexically_normal().string());
    }
    return WithTrailingSlash(binaryFolder);
}

std::string ChooseDataFolder(const std::string& userDataFolder, const std::string& homeFolder) {
    if (IsUsableFolder(userDataFolder)) {
        return WithTrailingSlash((fs::path(userDataFolder) / kDataFolderName).string());
    }
    if (IsUsableFolder(homeFolder)) {
        return WithTrailingSlash(
            (fs::path(homeFolder) / ".local" / "share" / kDataFolderName).string());
    }
    return {};
}

std::string SystemHomeFolder() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // An account with no entry can give a zero return and a null result, so both are tested. The
    // entry's strings lie in the buffer, and the return below copies the folder's name before the
    // buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

std::optional<fs::path> FindFileIgnoringCase(const fs::path& folder, const std::string& name) {
    const fs::path exact = folder / name;
    std::error_code error;
    if (fs::is_regular_file(exact, error)) {
        return exact;
    }
    const std::string wanted = Lowered(name);
    // Of several spellings the first in sorted order wins, "PLAYERS.DAT" before "Players.dat".
    for (const fs::path& file : RegularFilesIn(folder)) {
        if (Lowered(file.filename().string()) == wanted) {
            return file;
        }
    }
    return std::nullopt;
}

bool HoldsDataFiles(const fs::path& folder) {
    const std::vector<fs::path> files = RegularFilesIn(folder);
    return std::any_of(files.begin(), files.end(), [](const fs::path& file) {
        // A file called just ".dat" has no extension by the library's rules and does not count.
        return Lowered(file.extension().string()) == ".dat";
    });
}

bool MoveOldDataFiles(const std::string& appFolder, const std::string& dataFolder) {
    if (appFolder.empty() || dataFolder.empty()) {
        return false;
    }
    std::error_code error;
    // Once a file has been moved, the data folder holds a ".dat" file, so the next start stops
    // here and does not copy older files over newer ones.
    if (fs::equivalent(appFolder, dataFolder, error) || HoldsDataFiles(dataFolder) ||
        !HoldsDataFiles(appFolder)) {
        return false;
    }
    bool moved = false;
    for (const char* name : kMovedFileNames) {
        const std::optional<fs::path> source = FindFileIgnoringCase(appFolder, name);
        if (!source) {
            continue;
        }
        const fs::path target = fs::path(dataFolder) / name;
        // A copy that fails leaves the source where it is, and the loop goes on to the next name.
        if (!CopyFileDurably(*source, target, fs::path(dataFolder) / "move.tmp")) {
            continue;
        }
        moved = true;
        std::error_code removeError;
        fs::remove(*source, removeError);
    }
    return moved;
}

Folders SettleFolders(const std::string& binaryFolder, const std::string& userDataFolder,
                      const std::string& homeFolder,
                      const std::function<std::string()>& systemHome) {
    Folders folders;
    folders.gblAppFolder = ChooseAppFolder(binaryFolder);
    folders.gblDataFolder =
        ChooseDataFolder(userDataFolder, IsUsableFolder(homeFolder) ? homeFolder : systemHome());
    if (folders.gblDataFolder.empty()) {
        return folders;
    }
    std::error_code error;
    // The folder must be there before the move, which writes into it.
    fs::create_directories(folders.gblDataFolder, error);
    MoveOldDataFiles(folders.gblAppFolder, folders.gblDataFolder);
    folders.gblPlayersFile = folders.gblDataFolder + "players.dat";
    return folders;
}

Folders SettleFoldersFromEnvironment(const std::string& binaryFolder,
                                     const std::function<const char*(const char*)>& environment,
                                     const std::function<std::string()>& systemHome) {
    auto variable = [&environment](const char* name) {
        const char* value = environment(name);
        // A std::string must not be built from a null pointer, so an unset variable becomes an
        // empty text, which IsUsableFolder turns down.
        return value != nullptr ? std::string(value) : std::string();
    };
    return SettleFolders(binaryFolder, variable("XDG_DATA_HOME"), variable("HOME"), systemHome);
}

std::optional<MessageRequest> NoDataFolderMessage(const Folders& folders) {
    if (!folders.gblDataFolder.empty()) {
        return std::nullopt;
    }
    //: XDG_DATA_HOME and HOME are names of settings of the system, kept as they are.
    //: Carriage returns break the lines.
    return Notice(
        Translate(
            "zandrel::Folders",
            "Zandrel has nowhere to keep its data, so it cannot start.\r\rIt keeps its players and "
            "high scores in a folder of its own inside your data folder, but neither "
            "XDG_DATA_HOME, "
            "nor your home folder (HOME), nor the home folder that the system lists for your "
            "account names a full path, one that starts with \"/\" (the root folder itself is "
            "not one).\r\rSet HOME to your home folder and start the game again."),
        "Zandrel", MessageIcon::Critical);
}

}  // namespace zandrel

/*
 * Checks how the game picks its program and data folders and brings old data files across. The
 * naming tests call the choosers directly; the fixture tests run the settling step on an app
 * folder and a share folder under one temporary root, then look at which files moved. Further
 * tests vary where the home folder comes from, and check that without a usable full path the
 * folder names stay empty and NoDataFolderMessage has something to show. The lookup that ignores
 * case is tested last.
 */
#include "players/folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "players/temp_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

TEST(FolderNamesTest, EveryFolderEndsWithOneSlash) {
    EXPECT_EQ(WithTrailingSlash("/opt/zandrel"), "/opt/zandrel/");
    EXPECT_EQ(WithTrailingSlash("/opt/zandrel/"), "/opt/zandrel/");
    // An empty name means no folder. Adding a slash would turn it into the root of the file
    // system.
    EXPECT_EQ(WithTrailingSlash(""), "");
}

TEST(FolderNamesTest, DataFolderPrefersTheDesktopsFolderThenTheHomeNeverTheRoot) {
    EXPECT_EQ(ChooseDataFolder("/home/ann/.local/share", "/home/ann"),
              "/home/ann/.local/share/Zandrel/");
    // A slash already at the end of the share folder is not doubled.
    EXPECT_EQ(ChooseDataFolder("/data/", "/home/ann"), "/data/Zandrel/");
    EXPECT_EQ(ChooseDataFolder("", "/home/ann"), "/home/ann/.local/share/Zandrel/");
    // The share folder counts only as a full path other than the root, so a relative one and "/"
    // both fall back to .local/share under the home folder.
    EXPECT_EQ(ChooseDataFolder("relative/share", "/home/ann"), "/home/ann/.local/share/Zandrel/");
    EXPECT_EQ(ChooseDataFolder("/", "/home/ann"), "/home/ann/.local/share/Zandrel/");
    EXPECT_EQ(ChooseDataFolder("", ""), "");
    // The home folder has to pass the same check. When it fails too, the result is an empty
    // string, which stands for no data folder.
    EXPECT_EQ(ChooseDataFolder("", "/"), "");
    EXPECT_EQ(ChooseDataFolder("", "relative"), "");
}

TEST(FolderNamesTest, AppFolderIsBesideTheBinaryUnlessInstalled) {
    TempFolder prefix;
    fs::create_directories(prefix / "bin");
    EXPECT_EQ(ChooseAppFolder((prefix / "bin").string()), (prefix / "bin").string() + "/");
    // Creating this folder is the only change between the two checks, so an installed layout is
    // recognised by share/zandrel existing next to bin.
    fs::create_directories(prefix / "share" / "zandrel");
    EXPECT_EQ(ChooseAppFolder((prefix / "bin").string()),
              (prefix / "share" / "zandrel").string() + "/");
}

class SettleFoldersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(app_);
        fs::create_directories(share_);
    }
    // The share folder is a full path and so is preferred; the home folder given here does not
    // exist and should play no part.
    Folders Settle() { return SettleFolders(app_.string(), share_.string(), "/nonexistent-home"); }
    // SetUp leaves this folder out, so the tests can see whether settling creates it.
    fs::path DataFolder() const { return share_ / "Zandrel"; }

    // Must stay above app_ and share_: members are initialised in the order they are declared, and
    // both paths are built from this one.
    TempFolder root_;
    fs::path app_ = root_ / "app";
    fs::path share_ = root_ / "share";
};

TEST_F(SettleFoldersTest, FreshInstallCreatesAnEmptyDataFolderAndMovesNothing) {
    const Folders folders = Settle();
    EXPECT_EQ(folders.gblAppFolder, app_.string() + "/");
    EXPECT_EQ(folders.gblDataFolder, DataFolder().string() + "/");
    EXPECT_EQ(folders.gblPlayersFile, DataFolder().string() + "/players.dat");
    EXPECT_TRUE(fs::is_directory(DataFolder()));
    EXPECT_TRUE(fs::is_empty(DataFolder()));
}

TEST_F(SettleFoldersTest, OldInstallIsMovedOnceAndOnlyOnce) {
    WriteBytes(app_ / "players.dat", "roster bytes\r\n");
    // Spelled with capitals on purpose: the old file has to be found all the same and arrive under
    // the lower-case name topten.dat.
    WriteBytes(app_ / "TopTen.dat", "*******\r\n7500\r\n");
    Settle();
    EXPECT_EQ(ReadBytes(DataFolder() / "players.dat"), "roster bytes\r\n");
    EXPECT_EQ(ReadBytes(DataFolder() / "topten.dat"), "*******\r\n7500\r\n");
    EXPECT_FALSE(fs::exists(app_ / "players.dat"));
    EXPECT_FALSE(fs::exists(app_ / "TopTen.dat"));
    EXPECT_FALSE(fs::exists(DataFolder() / "move.tmp"));

    // A second start finds the data folder in use and moves nothing.
    WriteBytes(app_ / "players.dat", "stale copy");
    Settle();
    EXPECT_EQ(ReadBytes(DataFolder() / "players.dat"), "roster bytes\r\n");
    // The text differs from the first roster, so both an overwritten data file and a removed
    // source would show.
    EXPECT_EQ(ReadBytes(app_ / "players.dat"), "stale copy");
}

// The top ten's age is the time its file last changed: moving it must not make
// an old list new again.
TEST_F(SettleFoldersTest, MovedFilesKeepTheTimeTheyLastChanged) {
    WriteBytes(app_ / "players.dat", "roster bytes\r\n");
    WriteBytes(app_ / "topten.dat", "*******\r\n7500\r\n");
    // Taken from the file system's own clock, so the value can be set on a file and compared again
    // without converting between clocks.
    const auto twentyDaysAgo = fs::file_time_type::clock::now() - std::chrono::hours(24 * 20);
    fs::last_write_time(app_ / "players.dat", twentyDaysAgo);
    fs::last_write_time(app_ / "topten.dat", twentyDaysAgo);
    Settle();
    // Compared for equality, so the move has to carry over the whole time stamp and not just the
    // day.
    EXPECT_EQ(fs::last_write_time(DataFolder() / "topten.dat"), twentyDaysAgo);
    EXPECT_EQ(fs::last_write_time(DataFolder() / "players.dat"), twentyDaysAgo);
}

TEST_F(SettleFoldersTest, OnlyTheTopTenIsMovedWhenItIsAlone) {
    WriteBytes(app_ / "topten.dat", "list");
    Settle();
    EXPECT_EQ(ReadBytes(DataFolder() / "topten.dat"), "list");
    EXPECT_FALSE(fs::exists(app_ / "topten.dat"));
    // The two files are moved independently: a missing roster neither stops the top ten nor gets
    // an empty file in its place.
    EXPECT_FALSE(fs::exists(DataFolder() / "players.dat"));
}

TEST_F(SettleFoldersTest, ADataFolderWithADatFileLeavesTheProgramFolderAlone) {
    fs::create_directories(DataFolder());
    // This is not a file the game moves, and its ending is in capitals, yet it is enough to mark
    // the data folder as in use.
    WriteBytes(DataFolder() / "NOTES.DAT", "mine");
    WriteBytes(app_ / "players.dat", "old roster");
    Settle();
    EXPECT_EQ(ReadBytes(app_ / "players.dat"), "old roster");
    EXPECT_FALSE(fs::exists(DataFolder() / "players.dat"));
}

TEST_F(SettleFoldersTest, AFailedCopyKeepsItsSource) {
    WriteBytes(app_ / "players.dat", "roster");
    WriteBytes(app_ / "topten.dat", "list");
    // A folder where the copy must go makes that copy fail.
    fs::create_directories(DataFolder() / "players.dat");
    fs::create_directories(DataFolder() / "ignored");
    // Calls the mover itself, with names ending in a slash like those in Folders. The failed
    // roster copy must leave its source in place and must not keep the top ten from being moved.
    MoveOldDataFiles(app_.string() + "/", DataFolder().string() + "/");
    EXPECT_EQ(ReadBytes(app_ / "players.dat"), "roster");
    EXPECT_EQ(ReadBytes(DataFolder() / "topten.dat"), "list");
    EXPECT_FALSE(fs::exists(app_ / "topten.dat"));
}

TEST_F(SettleFoldersTest, DatFilesTheGameDoesNotKnowStayWhereTheyAre) {
    WriteBytes(app_ / "players.dat", "roster");
    WriteBytes(app_ / "other.dat", "someone else's");
    Settle();
    // The .dat ending alone does not get a file moved; it has to be one of the game's own names.
    EXPECT_EQ(ReadBytes(app_ / "other.dat"), "someone else's");
    EXPECT_FALSE(fs::exists(DataFolder() / "other.dat"));
}

TEST(NoDataFolderTest, WithoutAFullPathAnywhereTheGameSaysSoAndLeavesNoFile) {
    TempFolder workingFolder;
    const fs::path before = fs::current_path();
    // Relative names resolve against the working folder. Standing in an empty one makes any file
    // or folder created from such a name show up in the emptiness check below.
    fs::current_path(workingFolder.path());
    // The share folder, the home folder and the account's home are all relative here, so none of
    // them qualifies.
    const Folders folders =
        SettleFolders(workingFolder.path().string(), "relative/share", "relative-home",
                      [] { return std::string("also/relative"); });
    // Restored before the checks, because a failing ASSERT leaves the test at once and later tests
    // would then run in the wrong folder.
    fs::current_path(before);

    EXPECT_EQ(folders.gblDataFolder, "");
    // Empty as well, not a bare "players.dat", which would be a relative name in whatever folder
    // the game was started from.
    EXPECT_EQ(folders.gblPlayersFile, "");
    EXPECT_TRUE(fs::is_empty(workingFolder.path())) << "nothing scattered where it was started";
    const std::optional<MessageRequest> message = NoDataFolderMessage(folders);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->text,
              "Zandrel has nowhere to keep its data, so it cannot start.\r\rIt keeps its players "
              "and high scores in a folder of its own inside your data folder, but neither "
              "XDG_DATA_HOME, nor your home folder (HOME), nor the home folder that the system "
              "lists for your account names a full path, one that starts with \"/\" (the root "
              "folder itself is not one).\r\rSet HOME to your home folder and start the game "
              "again.");
    EXPECT_EQ(message->title, "Zandrel");
    EXPECT_EQ(message->icon, MessageIcon::Critical);
    EXPECT_EQ(message->buttons, MessageButtons::Ok);
}

TEST(NoDataFolderTest, TheAccountsHomeFolderIsTheLastResort) {
    TempFolder home;
    // The empty share folder and the relative home are both passed over, which leaves the callback
    // as the only source of a full path.
    const Folders folders = SettleFolders(home.path().string(), "", "relative-home",
                                          [&] { return home.path().string(); });
    EXPECT_EQ(folders.gblDataFolder, (home / ".local/share/Zandrel").string() + "/");
    EXPECT_EQ(NoDataFolderMessage(folders), std::nullopt);
}

struct EnvironmentCase {
    const char* name;
    // A name absent from the map is looked up as nullptr, meaning unset; that is a different case
    // from one set to an empty string.
    std::map<std::string, std::string> variables;
    const char* dataFolderUnderHome;  // nullptr: no data folder at all
};

class FoldersFromEnvironmentTest : public ::testing::TestWithParam<EnvironmentCase> {};

// The account's home stands in for an unset or useless HOME; the root of the file
// system is never taken for a home, however the variables are set.
TEST_P(FoldersFromEnvironmentTest, FindsTheDataFolderAsTheDesktopWould) {
    const EnvironmentCase& given = GetParam();
    TempFolder app;
    TempFolder account;
    // Has to outlive the settling call, since the lookup below returns pointers into these
    // strings.
    std::map<std::string, std::string> variables;
    for (const auto& [name, value] : given.variables) {
        // The cases are built before the test makes its folders, so "<account>" holds the place of
        // a path known only now.
        variables[name] = value == "<account>" ? account.path().string() : value;
    }
    const Folders folders = SettleFoldersFromEnvironment(
        app.path().string(),
        [&](const char* name) -> const char* {
            const auto found = variables.find(name);
            return found == variables.end() ? nullptr : found->second.c_str();
        },
        [&] { return std::string(given.dataFolderUnderHome ? account.path().string() : "/"); });
    // In this case the account's home is given as "/", which is refused like a HOME of "/", so no
    // source is left.
    if (given.dataFolderUnderHome == nullptr) {
        EXPECT_EQ(folders.gblDataFolder, "");
        EXPECT_TRUE(NoDataFolderMessage(folders).has_value());
        return;
    }
    // The folder .local/share is added only to a home. With XDG_DATA_HOME set to the account
    // folder, the result is therefore account/Zandrel directly.
    EXPECT_EQ(folders.gblDataFolder, (account / given.dataFolderUnderHome).string() + "/");
    EXPECT_TRUE(fs::is_directory(folders.gblDataFolder));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FoldersFromEnvironmentTest,
    ::testing::Values(
        EnvironmentCase{"HomeUnset", {}, ".local/share/Zandrel"},
        EnvironmentCase{"HomeEmpty", {{"HOME", ""}}, ".local/share/Zandrel"},
        EnvironmentCase{"HomeIsTheRoot", {{"HOME", "/"}}, ".local/share/Zandrel"},
        EnvironmentCase{"HomeSet", {{"HOME", "<account>"}}, ".local/share/Zandrel"},
        EnvironmentCase{"DataHomeSet", {{"HOME", "/"}, {"XDG_DATA_HOME", "<account>"}}, "Zandrel"},
        EnvironmentCase{"NoHomeAnywhere", {}, nullptr}),
    [](const ::testing::TestParamInfo<EnvironmentCase>& info) { return info.param.name; });

TEST(FindFileIgnoringCaseTest, PrefersTheExactSpelling) {
    TempFolder folder;
    WriteBytes(folder / "TOPTEN.DAT", "upper");
    // The answer carries the spelling found on disk, not the one asked for, so it can be opened as
    // it is.
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "topten.dat"), folder / "TOPTEN.DAT");
    WriteBytes(folder / "topten.dat", "exact");
    // Both spellings now exist side by side, which needs a file system that tells case apart. The
    // exact one must win in whatever order the folder is listed.
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "topten.dat"), folder / "topten.dat");
    EXPECT_EQ(FindFileIgnoringCase(folder.path(), "players.dat"), std::nullopt);
    // A folder that does not exist gives the same answer as a file that is not there, with no
    // exception.
    EXPECT_EQ(FindFileIgnoringCase(folder / "missing", "players.dat"), std::nullopt);
}

}  // namespace
}  // namespace zandrel

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "players/player_saves.h"
#include "players/players_file.h"
#include "players/refusing_disk.h"
#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "scoring/top_ten.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::RecordingEffects;
using testing::RefusingDisk;
using testing::TempFolder;

// A file system that takes no sync at all, of files or folders (some FUSE and
// network ones answer EINVAL): every data file is written all the same.
TEST(SyncRefusedTest, AFileSystemWithoutSyncKeepsEveryDataFile) {
    TempFolder folder;
    RefusingDisk disk;
    disk.fileSyncError = EINVAL;
    disk.folderSyncError = EINVAL;
    SeededRandom random(6);
    PlayersFile roster(folder / "players.dat", random, kRecordKey, disk);

    PlayerRecord ann;
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", ann));
    PlayerRecord bob;
    ASSERT_TRUE(roster.AppendNewPlayer("Bob", bob));
    ann.gblBankroll = 4500;
    ASSERT_TRUE(roster.SavePlayerRecord(ann));
    ASSERT_TRUE(roster.DeletePlayerRecords("Bob", bob));
    PlayerRecord read;
    ASSERT_TRUE(roster.LoadPlayer("Ann", read));
    EXPECT_EQ(read.gblBankroll, 4500);
    EXPECT_FALSE(roster.HasPlayerNamed("Bob"));

    TopTenList list = DefaultTopTen();
    ASSERT_TRUE(EnterTopTen(list, "Ann", 9000));
    ASSERT_TRUE(SaveTopTen(folder.slashed(), list, disk));
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen(folder.slashed(), stored));
    EXPECT_EQ(stored.gblTopTen[0].name, "Ann");
}

struct SyncAnswer {
    const char* label;
    int error;
    bool saved;
};

class FileSyncAnswerTest : public ::testing::TestWithParam<SyncAnswer> {};

// EINVAL from a file's sync means the file system has none: the bankroll is
// saved and nothing is told. EIO means the disk lost the bytes: the roster keeps
// its old line, and the player hears of it.
TEST_P(FileSyncAnswerTest, OnlyALossIsAFailedSave) {
    TempFolder folder;
    RefusingDisk disk;
    SeededRandom random(6);
    PlayersFile roster(folder / "players.dat", random, kRecordKey, disk);
    PlayerRecord ann;
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", ann));
    const std::string before = ReadBytes(folder / "players.dat");

    disk.fileSyncError = GetParam().error;
    RecordingEffects effects;
    StorageProblemReporter storage(effects);
    ann.gblBankroll = 0;
    EXPECT_EQ(SavePlayerThrough(&storage, roster, ann), GetParam().saved);

    PlayerRecord read;
    ASSERT_TRUE(roster.LoadPlayer("Ann", read));
    EXPECT_EQ(read.gblBankroll, GetParam().saved ? 0 : 1000);
    if (GetParam().saved) {
        EXPECT_TRUE(effects.Messages().empty());
    } else {
        EXPECT_EQ(ReadBytes(folder / "players.dat"), before);
        ASSERT_EQ(effects.Messages().size(), 1u);
        EXPECT_EQ(effects.Messages()[0].title, "Game Data Not Saved");
        EXPECT_NE(effects.Messages()[0].text.find("Reason: Input/output error (data.tmp)."),
                  std::string::npos)
            << effects.Messages()[0].text;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data.tmp"));
}

INSTANTIATE_TEST_SUITE_P(Answers, FileSyncAnswerTest,
                         ::testing::Values(SyncAnswer{"NotSupported", EINVAL, true},
                                           SyncAnswer{"DiskError", EIO, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The roster's own reads go through the same calls: one this account may not
// open is told as not read, whoever runs the game (root reads a file of any
// mode), and is never written over.
TEST(SyncRefusedTest, ARosterThatMayNotBeOpenedIsNeverWrittenOver) {
    TempFolder folder;
    RefusingDisk disk;
    SeededRandom random(6);
    PlayersFile roster(folder / "players.dat", random, kRecordKey, disk);
    PlayerRecord ann;
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", ann));
    const std::string before = ReadBytes(folder / "players.dat");

    disk.refusedFile = "players.dat";
    disk.openError = EACCES;
    EXPECT_EQ(roster.ReadProblem().error(), std::make_error_code(std::errc::permission_denied));
    EXPECT_TRUE(roster.ReadPlainRecords().empty());
    PlayerRecord bob;
    EXPECT_FALSE(roster.AppendNewPlayer("Bob", bob));
    EXPECT_FALSE(roster.SavePlayerRecord(ann));
    EXPECT_EQ(ReadBytes(folder / "players.dat"), before);
}

}  // namespace
}  // namespace zandrel

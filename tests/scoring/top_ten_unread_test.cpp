/*
 * Checks that a top ten file which exists but cannot be read is reported and left untouched. The
 * parameterised fixture puts such a file in a temporary folder, ages it and stamps it; its test
 * then takes one list through startup, a won game, a save and a reset, and compares the stamp at
 * the end. The list carries the outcome of its load along, and the later steps are refused because
 * of it. A second test gets the refusal from real file permissions, and the last one switches
 * between loads that succeed and fail on the same list.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <string>

#include "players/players_file.h"
#include "players/refusing_disk.h"
#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "scoring/game_tally.h"
#include "scoring/top_ten.h"
#include "scoring/top_ten_saves.h"
#include "scoring/top_ten_startup.h"
#include "scoring/won_game.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::RecordingEffects;
using testing::RefusingDisk;
using testing::TempFolder;
using testing::WriteBytes;

// Ten players' rows, the way another account's copy of the game wrote them.
std::string TenRows() {
    std::string rows;
    // Scores fall by 1000 a row from 90000: row 0 is Player0 with 90000 and row 9 is Player9 with
    // 81000. The load test below relies on both ends.
    for (int row = 0; row < kTopTenRows; ++row) {
        rows +=
            "Player" + std::to_string(row) + "\r\n " + std::to_string(90000 - 1000 * row) + " \r\n";
    }
    return rows;
}

enum class Unreadable { OpenRefused, OverTwoMegabytes, FolderUnderItsName };

struct UnreadableCase {
    const char* label;
    Unreadable how;
    // Set between "Reason: " and a full stop in the expected message, so it carries no full stop
    // itself.
    const char* reason;
};

// Tells whether a file was touched without reading it. A new file renamed over the old one shows
// in the inode even at equal size, and a rewrite in place shows in the modification time.
struct Stamp {
    ino_t inode = 0;
    off_t size = 0;
    std::timespec changed{};
    bool operator==(const Stamp& other) const {
        return inode == other.inode && size == other.size &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Uses lstat, so a link put in the file's place would be stamped itself and not followed. It needs
// no right to read the file, so it also works at mode 0.
Stamp StampOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
    return {status.st_ino, status.st_size, status.st_mtim};
}

// A top ten that is there but cannot be read: told at start, with its path and
// the reason; no clearing is offered although it is old; no score enters it and
// neither a won game, a save nor a reset writes over it.
class UnreadableTopTenTest : public ::testing::TestWithParam<UnreadableCase> {
  protected:
    void SetUp() override {
        switch (GetParam().how) {
            case Unreadable::OpenRefused:
                WriteBytes(file, TenRows());
                // The file on the real disk stays readable; only opens that go through this disk
                // object are refused.
                disk.refusedFile = "topten.dat";
                disk.openError = EACCES;
                break;
            case Unreadable::OverTwoMegabytes:
                // The rows are valid and only line ends follow them, so size is the one thing
                // wrong: the limit plus the length of the rows is over the limit whatever its
                // value.
                WriteBytes(file, TenRows() + std::string(kMaxDataFileBytes, '\n'));
                break;
            case Unreadable::FolderUnderItsName:
                std::filesystem::create_directory(file);
                break;
        }
        // Left alone for a month: a readable list would be offered for clearing.
        const std::timespec monthOld{std::time(nullptr) - 31 * 86400, 0};
        // Access time first, then modification time, as utimensat expects them.
        const std::timespec times[2] = {monthOld, monthOld};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        // Taken after the times are set back, as setting them would itself change the stamp. With
        // a month-old time in it, any later write stands out.
        before = StampOf(file);
    }

    TempFolder folder;
    // Members are built in the order they are declared: folder must stay above file, and effects
    // above storage.
    std::filesystem::path file = folder / "topten.dat";
    RefusingDisk disk;
    RecordingEffects effects;
    StorageProblemReporter storage{effects};
    TopTenList list;
    Stamp before;
};

TEST_P(UnreadableTopTenTest, IsToldAtStartAndNeverWrittenOver) {
    CheckTopTenAtStartup(folder.slashed(), list, effects, &storage, std::time(nullptr), disk);

    ASSERT_EQ(effects.Messages().size(), 1u) << "told, and no clearing asked";
    const MessageRequest told = effects.Messages()[0];
    EXPECT_EQ(told.title, "High Scores Not Read");
    EXPECT_EQ(told.icon, MessageIcon::Exclamation);
    EXPECT_EQ(told.text, "The high scores file could not be read, so no high score is listed.\r\r" +
                             file.string() + "\r\rReason: " + GetParam().reason +
                             ".\r\rThe file is left exactly as it is: the game does not write "
                             "over it, and no score enters it. Move it away or mend it, then "
                             "start the game again to see its high scores.");
    EXPECT_FALSE(list.loaded);
    EXPECT_EQ(list.gblTopTen[0].name, "");

    // A won game: the bankroll is kept, the score enters nothing.
    SeededRandom random(2);
    PlayersFile roster(folder / "players.dat", random);
    PlayerRecord winner;
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", winner));
    GameTally tally;
    // The list in memory is blank, so no better score keeps 50000 out; the failed load does.
    tally.gblGameScore = 50000;
    const WonGame won = KeepWonGame(tally, 0, winner, roster, list, folder.slashed(), &storage);
    EXPECT_FALSE(won.enteredTopTen);
    EXPECT_GT(winner.gblBankroll, 50000);
    EXPECT_EQ(list.gblTopTen[0].name, "");

    // No disk object is passed here or to the reset, so in the refused-open case the file itself
    // could be written. What stops both is the error kept in the list, which the save hands back.
    EXPECT_EQ(SaveTopTen(folder.slashed(), list).error(), list.loaded.error());
    EXPECT_FALSE(ResetTopTenThrough(&storage, folder.slashed(), list));
    ASSERT_EQ(effects.Messages().size(), 2u);
    EXPECT_EQ(effects.Messages()[1].title, "High Scores Not Reset");
    // Compares only the text before the first carriage return; the path is looked for separately
    // below.
    EXPECT_EQ(effects.Messages()[1].text.substr(0, effects.Messages()[1].text.find('\r')),
              "The high scores were not reset: the game does not write over a high scores file "
              "it could not read.");
    EXPECT_NE(effects.Messages()[1].text.find("(topten.dat)."), std::string::npos)
        << effects.Messages()[1].text;

    EXPECT_TRUE(StampOf(file) == before) << "the unread file was changed";
    // A temporary file left beside the list would not show in the stamp of topten.dat.
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnreadableTopTenTest,
    ::testing::Values(
        UnreadableCase{"OwnedByAnotherAccount", Unreadable::OpenRefused, "Permission denied"},
        UnreadableCase{"OverTwoMegabytes", Unreadable::OverTwoMegabytes,
                       "File larger than the game ever writes"},
        UnreadableCase{"FolderUnderItsName", Unreadable::FolderUnderItsName, "Not a regular file"}),
    [](const auto& info) { return std::string(info.param.label); });

// The same with a real file of mode 0, which any account but root may not read,
// as a file of mode 0600 that another account owns.
TEST(UnreadableTopTenModeTest, AFileThisAccountMayNotReadIsToldAndKept) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "running as root, which reads a file of any mode; the refused open "
                        "of UnreadableTopTenTest stands in for it";
    }
    TempFolder folder;
    const std::filesystem::path file = folder / "topten.dat";
    WriteBytes(file, TenRows());
    ASSERT_EQ(chmod(file.c_str(), 0), 0);
    const Stamp before = StampOf(file);
    RecordingEffects effects;
    StorageProblemReporter storage(effects);
    TopTenList list;
    CheckTopTenAtStartup(folder.slashed(), list, effects, &storage, std::time(nullptr));
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_NE(effects.Messages()[0].text.find("Reason: Permission denied."), std::string::npos);
    // 100000 beats the file's best row, 90000, so only the failed load can keep it out.
    EXPECT_FALSE(EnterTopTen(list, "Ann", 100000));
    EXPECT_FALSE(SaveTopTen(folder.slashed(), list));
    EXPECT_TRUE(StampOf(file) == before);
    chmod(file.c_str(), 0600);
}

// Once read, the list is the file's again: a later load that succeeds lets
// scores in, and a load that fails keeps the rows it had.
TEST(TopTenLoadTest, TheLastLoadDecidesWhetherTheListMayBeWritten) {
    TempFolder folder;
    WriteBytes(folder / "topten.dat", TenRows());
    RefusingDisk disk;
    TopTenList list;
    ASSERT_TRUE(LoadTopTen(folder.slashed(), list, disk));
    // The lowest row holds 90000 - 9 * 1000 = 81000, so 81001 is just enough.
    EXPECT_TRUE(EntersTopTen(list, 81001));

    disk.refusedFile = "topten.dat";
    disk.openError = EACCES;
    EXPECT_FALSE(LoadTopTen(folder.slashed(), list, disk));
    EXPECT_EQ(list.gblTopTen[0].name, "Player0") << "the rows stay as they were";
    // A million would beat each row still held, so the refusal comes from the last load and not
    // from the scores.
    EXPECT_FALSE(EntersTopTen(list, 1000000));

    // Clearing the error is enough to let the open through, though refusedFile still names the
    // file.
    disk.openError = 0;
    ASSERT_TRUE(LoadTopTen(folder.slashed(), list, disk));
    EXPECT_TRUE(EnterTopTen(list, "Ann", 100000));
    ASSERT_TRUE(SaveTopTen(folder.slashed(), list));
    // The first row is 15 bytes: 5 for the name and its line end, 8 for the score between its two
    // spaces, 2 for the last line end.
    EXPECT_EQ(ReadBytes(folder / "topten.dat").substr(0, 15), "Ann\r\n 100000 \r\n");
}

}  // namespace
}  // namespace zandrel

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <string>

#include "players/bounded_child.h"
#include "players/players_file.h"
#include "players/temp_folder.h"
#include "scoring/top_ten.h"
#include "scoring/top_ten_startup.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::ChildEnd;
using testing::RunBounded;
using testing::TempFolder;

// What start-up may spend on one data file, whatever lies under its name.
constexpr std::size_t kStartUpMemory = 10u << 20;
// Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a plain
// open would hang without a time limit.
constexpr std::chrono::seconds kWatchdog{20};

enum class Planted { Fifo, HundredMegabytes, LineFeedsUpToTheBound };

struct HostileCase {
    const char* label;
    const char* fileName;
    Planted planted;
};

void Plant(const std::filesystem::path& file, Planted planted) {
    switch (planted) {
        case Planted::Fifo:
            ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
            break;
        // The comma expression writes one byte first, because resize_file needs a file that
        // exists, and then yields the path. The new size is 104,857,600 bytes, ten times
        // kStartUpMemory.
        case Planted::HundredMegabytes:
            // Sparse: as big as the real thing to anything that reads it, cheap to make.
            std::filesystem::resize_file((testing::WriteBytes(file, "\n"), file), 100u << 20);
            break;
        case Planted::LineFeedsUpToTheBound:
            testing::WriteBytes(file, std::string(kMaxDataFileBytes, '\n'));
            break;
    }
}

// A rename over the file shows in the inode, a rewrite of equal length in the modification time.
// Access time is left out, so merely reading the file does not count as a change.
struct FileStamp {
    ino_t inode = 0;
    mode_t mode = 0;
    off_t size = 0;
    std::timespec changed{};
    bool operator==(const FileStamp& other) const {
        return inode == other.inode && mode == other.mode && size == other.size &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// lstat neither opens the file nor follows a link, so stamping a FIFO cannot block.
FileStamp Stamp(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(lstat(file.c_str(), &status), 0) << file;
    return {status.st_ino, status.st_mode, status.st_size, status.st_mtim};
}

class HostileDataFileTest : public ::testing::TestWithParam<HostileCase> {
  protected:
    void SetUp() override { Plant(folder / GetParam().fileName, GetParam().planted); }

    std::filesystem::path Planted() const { return folder / GetParam().fileName; }

    TempFolder folder;
};

// The start-up steps that touch the file: reading the top ten (after its age
// check), filling the player list, and the first player's add.
TEST_P(HostileDataFileTest, StartUpReadsItQuicklyInLittleMemoryAndLeavesItAlone) {
    const FileStamp before = Stamp(Planted());
    const std::string dataFolder = folder.slashed();
    const std::filesystem::path roster = folder / "players.dat";
    const bool isRoster = std::string(GetParam().fileName) == "players.dat";

    const ChildEnd end = RunBounded(
        [&] {
            testing::RecordingEffects effects;
            // Were the age question asked, the planted file would not be cleared.
            effects.AnswerNext(MessageAnswer::No);
            TopTenList list;
            CheckTopTenAtStartup(dataFolder, list, effects, nullptr, std::time(nullptr));
            SeededRandom random(1);
            PlayersFile file(roster, random);
            PlayerRecord player;
            const bool rosterRead =
                file.ReadPlainRecords().empty() && !file.LoadPlayer("A", player);
            const bool added = static_cast<bool>(file.AppendNewPlayer("Ann", player));
            // A refused roster takes no new player; a refused top ten leaves its rows empty.
            return rosterRead && (isRoster ? !added : list.gblTopTen[0].name.empty());
        },
        kStartUpMemory, kWatchdog);

    EXPECT_EQ(end, ChildEnd::Passed) << Describe(end);
    EXPECT_TRUE(Stamp(Planted()) == before) << "the planted file was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileDataFileTest,
    ::testing::Values(HostileCase{"RosterFifo", "players.dat", Planted::Fifo},
                      HostileCase{"RosterHuge", "players.dat", Planted::HundredMegabytes},
                      HostileCase{"RosterLineFeeds", "players.dat", Planted::LineFeedsUpToTheBound},
                      HostileCase{"TopTenFifo", "topten.dat", Planted::Fifo},
                      HostileCase{"TopTenHuge", "topten.dat", Planted::HundredMegabytes},
                      HostileCase{"TopTenLineFeeds", "topten.dat", Planted::LineFeedsUpToTheBound}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zandrel

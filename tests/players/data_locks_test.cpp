#include "players/data_locks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "board/card_library/deck_lock.h"
#include "players/players_file.h"
#include "players/temp_folder.h"
#include "scoring/top_ten.h"

namespace zandrel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Two data folders, as two copies of the game started with different data
// homes see them, and a third folder the player keeps shared files in.
class TwoDataFoldersTest : public ::testing::Test {
  protected:
    TwoDataFoldersTest() {
        for (const char* name : {"first", "second", "shared"}) {
            std::filesystem::create_directory(root / name);
        }
    }

    std::string Folder(const char* name) const { return (root / name).string() + "/"; }

    std::vector<std::string> LocksOf(const char* name) const {
        return DataLockFiles(Folder(name), {root / name / "players.dat", TopTenFile(Folder(name))});
    }

    void Link(const std::filesystem::path& target, const char* link) const {
        std::filesystem::create_symlink(target, root / link);
    }

    TempFolder root;
};

TEST_F(TwoDataFoldersTest, FoldersWithoutLinksLockOnlyThemselvesAndBothCopiesRun) {
    WriteBytes(root / "first" / "players.dat", "");
    WriteBytes(root / "second" / "players.dat", "");
    EXPECT_EQ(LocksOf("first"),
              (std::vector<std::string>{(root / "first" / "zandrel.lock").string()}));
    DeckLock first;
    DeckLock second;
    EXPECT_EQ(first.InitializeDeck(LocksOf("first")), 1);
    EXPECT_EQ(second.InitializeDeck(LocksOf("second")), 1);
    EXPECT_FALSE(std::filesystem::exists(root / "shared" / "zandrel.lock"));
}

struct SharedLayout {
    const char* label;
    // Links made in order: each is (link inside root, target).
    std::vector<std::pair<const char*, std::string>> links;
};

class SharedThroughLinksTest : public TwoDataFoldersTest,
                               public ::testing::WithParamInterface<SharedLayout> {};

// Whichever data file the two folders share through links, and however the link
// is written, the second copy meets the first one's lock and is turned away
// before it reads or writes anything, so neither copy's bankroll overwrites the
// other's; once the first copy ends, the second may start.
TEST_P(SharedThroughLinksTest, TheSecondCopyIsTurnedAwayUntilTheFirstEnds) {
    WriteBytes(root / "first" / "players.dat", "");
    WriteBytes(root / "shared" / "players.dat", "");
    WriteBytes(root / "shared" / "topten.dat", "");
    for (const auto& [link, target] : GetParam().links) {
        std::filesystem::remove(root / link);
        const std::string absolute = "/ABSOLUTE/";
        Link(target.starts_with(absolute) ? (root / target.substr(absolute.size())).string()
                                          : target,
             link);
    }
    auto first = std::make_unique<DeckLock>();
    ASSERT_EQ(first->InitializeDeck(LocksOf("first")), 1);
    DeckLock second;
    EXPECT_EQ(second.InitializeDeck(LocksOf("second")), 0);
    first.reset();
    EXPECT_EQ(second.InitializeDeck(LocksOf("second")), 1);
    DeckLock third;
    EXPECT_EQ(third.InitializeDeck(LocksOf("first")), 0) << "the second now holds them all";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SharedThroughLinksTest,
    ::testing::Values(SharedLayout{"RosterLinkedToTheFirstFolders",
                                   {{"second/players.dat", "../first/players.dat"}}},
                      SharedLayout{"TopTenLinkedToTheFirstFolders",
                                   {{"second/topten.dat", "../first/topten.dat"}}},
                      SharedLayout{"RosterLinkedByAnAbsolutePath",
                                   {{"second/players.dat", "/ABSOLUTE/first/players.dat"}}},
                      SharedLayout{"ThroughAChainOfLinks",
                                   {{"shared/hop", "../first/players.dat"},
                                    {"second/players.dat", "../shared/hop"}}},
                      SharedLayout{"BothLinkedToAThirdFolder",
                                   {{"first/players.dat", "../shared/players.dat"},
                                    {"second/players.dat", "../shared/players.dat"}}},
                      SharedLayout{"ToATopTenNotYetMade",
                                   {{"first/topten.dat", "../shared/new-topten.dat"},
                                    {"second/topten.dat", "../shared/new-topten.dat"}}},
                      SharedLayout{"ThroughALinkedFolder",
                                   {{"shared/first-folder", "../first"},
                                    {"second/players.dat", "../shared/first-folder/players.dat"}}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zandrel

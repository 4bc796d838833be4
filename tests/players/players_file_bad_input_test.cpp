/*
 * Checks that PlayersFile loses nothing when a roster is full of damaged lines, empty, or cannot
 * be read at all. The parameterised test builds the file's bytes by hand, reads and loads the good
 * players, saves one and deletes another, then compares the old and new files line by line. That
 * comparison relies on fixed positions in the list of lines, so the damaged lines and the
 * insertions have to be changed together with it. The two plain tests cover an empty file and a
 * directory standing in the file's place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_lines.h"
#include "players/plain_record.h"
#include "players/player_entry.h"
#include "players/players_file.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

struct Layout {
    const char* label;
    const char* ending;
    // When false, the last line, Cy's, is written without an ending, and the rewrites must leave
    // it that way.
    bool lastLineEnded;
};

// Good players mixed with lines no roster should hold, in every line-ending layout.
class DamagedRosterTest : public ::testing::TestWithParam<Layout> {
  protected:
    PlayerRecord Player(const std::string& name, std::int32_t bankroll) {
        PlayerRecord player;
        player.gblPlayerName = name;
        player.gblBankroll = bankroll;
        return player;
    }

    std::vector<std::string> DamagedLines() {
        return {
            "hello world, not a record",
            "ABC",                               // odd length
            "ZZ YY QQ GG",                       // no hex at all
            "0",                                 // one character
            std::string(1 << 20, 'F'),           // a megabyte
            "12" + std::string(999, '7'),        // long odd line of hex
            "\x01\x02\xFF\x80 binary \x06\x06",  // bytes of every kind
            "   ",                               // blank
            file.EncipherRecord(Player("Cut", 1)).substr(0, 7),
        };
    }

    // The order matters: members are initialised from the top down, and file's initialiser uses
    // both folder and random.
    TempFolder folder;
    SeededRandom random{5};
    PlayersFile file{folder / "players.dat", random};
};

TEST_P(DamagedRosterTest, GoodLinesAllReadAndRewritesKeepTheRestAsTheyWere) {
    const Layout layout = GetParam();
    std::vector<std::string> lines = DamagedLines();
    // The nine damaged lines become twelve: Ann goes in at 2, Bob then at 5, just ahead of the
    // megabyte line, and Cy ends up at 11. The comparison at the end looks for Ann and Bob at
    // these indexes.
    lines.insert(lines.begin() + 2, file.EncipherRecord(Player("Ann", 100)));
    lines.insert(lines.begin() + 5, file.EncipherRecord(Player("Bob", 200)));
    lines.push_back(file.EncipherRecord(Player("Cy", 300)));
    std::string roster;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        roster += lines[i];
        if (i + 1 < lines.size() || layout.lastLineEnded) {
            roster += layout.ending;
        }
    }
    WriteBytes(folder / "players.dat", roster);

    // Only the lines that hold a name are listed: no blank ghost rows.
    std::vector<std::string> listed;
    for (const std::string& plain : file.ReadPlainRecords()) {
        listed.push_back(EntryName(FormatPlayerEntry(plain)));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Ann", "Bob", "Cy"}));
    PlayerRecord player;
    for (const auto& [name, bankroll] : {std::pair{"Ann", 100}, {"Bob", 200}, {"Cy", 300}}) {
        ASSERT_TRUE(file.LoadPlayer(name, player)) << name;
        EXPECT_EQ(player.gblBankroll, bankroll);
    }

    ASSERT_TRUE(file.LoadPlayer("Bob", player));
    player.gblBankroll = 201;
    ASSERT_TRUE(file.SavePlayerRecord(player));
    // player holds Bob while Ann is deleted, and must still hold him with 201 for the comparison
    // below to match.
    ASSERT_TRUE(file.DeletePlayerRecords("Ann", player));
    const std::vector<TextLine> oldLines = SplitLines(roster);
    const std::string rewritten = ReadBytes(folder / "players.dat");
    const std::vector<TextLine> newLines = SplitLines(rewritten);
    ASSERT_EQ(newLines.size(), oldLines.size() - 1);
    for (std::size_t i = 0, j = 0; i < oldLines.size(); ++i) {
        if (i == 2) {
            continue;  // Ann, deleted
        }
        if (i == 5) {
            EXPECT_EQ(file.Decipher(newLines[j].text), FormatPlainRecord(player));
        } else {
            EXPECT_EQ(newLines[j].text, oldLines[i].text) << "line " << i;
            EXPECT_EQ(newLines[j].ending, oldLines[i].ending) << "line " << i;
        }
        // Runs one behind i once Ann's line is passed: Bob, old index 5, is new index 4. The
        // continue above skips this step for the deleted line.
        ++j;
    }
    ASSERT_TRUE(file.LoadPlayer("Cy", player));
    EXPECT_EQ(player.gblBankroll, 300);
}

INSTANTIATE_TEST_SUITE_P(Endings, DamagedRosterTest,
                         ::testing::Values(Layout{"CrLf", "\r\n", true},
                                           Layout{"CrLfLastUnended", "\r\n", false},
                                           Layout{"Lf", "\n", true},
                                           Layout{"LfLastUnended", "\n", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(EmptyRosterTest, AnEmptyFileListsNobodyAndTakesANewPlayer) {
    TempFolder folder;
    SeededRandom random(3);
    PlayersFile file(folder / "players.dat", random);
    // A file of no bytes still counts as a roster: the save succeeds though it finds no line to
    // change, and the file stays empty until the append.
    WriteBytes(folder / "players.dat", "");
    EXPECT_TRUE(file.ReadPlainRecords().empty());
    PlayerRecord player;
    EXPECT_FALSE(file.LoadPlayer("Ann", player));
    EXPECT_TRUE(file.SavePlayerRecord(player));
    EXPECT_EQ(ReadBytes(folder / "players.dat"), "");
    ASSERT_TRUE(file.AppendNewPlayer("Ann", player));
    EXPECT_EQ(file.ReadPlainRecords().size(), 1u);
}

TEST(EmptyRosterTest, AnUnreadableRosterIsNeverReplaced) {
    TempFolder folder;
    SeededRandom random(3);
    PlayersFile file(folder / "players.dat", random);
    // A directory under the roster's name exists but cannot be read as a file, so the append must
    // fail instead of taking it for a missing roster and creating one.
    std::filesystem::create_directory(folder / "players.dat");
    PlayerRecord player;
    EXPECT_FALSE(file.AppendNewPlayer("Ann", player));
    EXPECT_FALSE(file.SavePlayerRecord(player));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "players.dat"));
    EXPECT_EQ(player.gblPlayerName, "");
}

}  // namespace
}  // namespace zandrel

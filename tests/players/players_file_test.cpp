/*
 * Pins down what PlayersFile does to a roster on disk when players are added, loaded, saved and
 * deleted, including which bytes it must leave alone. Tests on the fixture either let
 * AppendNewPlayer build the file or write its bytes themselves, then look at the result through
 * the reader or as raw text. The fixture's current record stands for the player in use, which
 * loading, appending and deleting can change along with the file. A derived fixture repeats the
 * main path with other line endings and a byte-order mark, and the last test checks the line
 * splitting that the comparisons rely on.
 */
#include "players/players_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/text_lines.h"
#include "common/windows1252.h"
#include "players/plain_record.h"
#include "players/player_entry.h"
#include "players/record_cipher.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

PlayerRecord Player(const std::string& name, std::int32_t bankroll, std::int32_t games = 0) {
    PlayerRecord player;
    player.gblPlayerName = name;
    player.gblBankroll = bankroll;
    player.gblGamesPlayed = games;
    return player;
}

class PlayersFileTest : public ::testing::Test {
  protected:
    std::string Line(const PlayerRecord& record) { return file.EncipherRecord(record) + "\r\n"; }
    std::string Contents() const { return ReadBytes(folder / "players.dat"); }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const std::string& plain : file.ReadPlainRecords()) {
            names.push_back(RecordName(plain));
        }
        return names;
    }

    TempFolder folder;
    SeededRandom random{1};
    PlayersFile file{folder / "players.dat", random};
    PlayerRecord current;
};

TEST_F(PlayersFileTest, FirstAppendCreatesTheRosterAndMakesTheNewPlayerCurrent) {
    ASSERT_TRUE(file.AppendNewPlayer("Ann", current));
    EXPECT_EQ(current.gblPlayerName, "Ann");
    EXPECT_EQ(current.gblBankroll, 1000);
    EXPECT_EQ(current.gblGamesPlayed, 0);
    EXPECT_TRUE(current.gblSoundOn && current.gblShowInstructions && current.gblHandPopups);

    const std::string contents = Contents();
    ASSERT_GE(contents.size(), 2u);
    EXPECT_EQ(contents.substr(contents.size() - 2), "\r\n");
    // The first CR in the file is the one in the final ending, so the file holds a single line.
    EXPECT_EQ(contents.find('\r'), contents.size() - 2);
    ASSERT_EQ(file.ReadPlainRecords().size(), 1u);
    // The text is split after each \x06 because a hex escape takes in all the hex digits that
    // follow it: \x061000 would be read as one oversized character.
    EXPECT_EQ(file.ReadPlainRecords()[0],
              "Ann\x06"
              "1000\x06"
              "True\x06"
              "True\x06"
              "0\x06"
              "True\x06");
    EXPECT_EQ(FormatPlayerEntry(file.ReadPlainRecords()[0]),
              "Ann" + std::string(22, ' ') + "\t$1,000      \t$0");
    EXPECT_FALSE(std::filesystem::exists(folder / "data.tmp"));
}

TEST_F(PlayersFileTest, NamesThatDifferOnlyInCaseAreDifferentPlayers) {
    PlayerRecord ignored;
    ASSERT_TRUE(file.AppendNewPlayer("Ann", ignored));
    ASSERT_TRUE(file.AppendNewPlayer("ann", ignored));
    EXPECT_TRUE(file.HasPlayerNamed("ann"));
    EXPECT_FALSE(file.HasPlayerNamed("ANN"));

    ASSERT_TRUE(file.LoadPlayer("Ann", current));
    current.gblBankroll = 4321;
    ASSERT_TRUE(file.SavePlayerRecord(current));

    PlayerRecord lower;
    ASSERT_TRUE(file.LoadPlayer("ann", lower));
    EXPECT_EQ(lower.gblBankroll, 1000);
    ASSERT_TRUE(file.LoadPlayer("Ann", lower));
    EXPECT_EQ(lower.gblBankroll, 4321);

    // current is Ann here. Deleting ann must neither remove Ann's line nor clear the current
    // player, as deleting the current player's own name does.
    ASSERT_TRUE(file.DeletePlayerRecords("ann", current));
    EXPECT_EQ(Names(), std::vector<std::string>{"Ann"});
    EXPECT_EQ(current.gblPlayerName, "Ann");
}

TEST_F(PlayersFileTest, DuplicateNamesLoadTheFirstSaveBothDeleteBoth) {
    WriteBytes(folder / "players.dat",
               Line(Player("Bob", 10)) + Line(Player("Cy", 20)) + Line(Player("Bob", 30)));
    ASSERT_TRUE(file.LoadPlayer("Bob", current));
    EXPECT_EQ(current.gblBankroll, 10);

    current.gblBankroll = 55;
    current.gblSoundOn = false;
    // A save goes to both lines with the name, so the second Bob's 30 is replaced by the 55 set on
    // the record loaded from the first.
    ASSERT_TRUE(file.SavePlayerRecord(current));
    std::vector<std::string> plains = file.ReadPlainRecords();
    ASSERT_EQ(plains.size(), 3u);
    EXPECT_EQ(plains[0], FormatPlainRecord(current));
    EXPECT_EQ(RecordName(plains[1]), "Cy");
    EXPECT_EQ(plains[2], FormatPlainRecord(current));

    ASSERT_TRUE(file.DeletePlayerRecords("Bob", current));
    EXPECT_EQ(Names(), std::vector<std::string>{"Cy"});
    EXPECT_EQ(current.gblPlayerName, "") << "deleting the current player leaves none current";
}

TEST_F(PlayersFileTest, SaveEnciphersTheSavedLineAfreshAndKeepsOtherLinesByteForByte) {
    const std::string before = "0000 garbage line\n" + Line(Player("Ann", 1000)) +
                               Line(Player("Bob", 2000)) + "zz\r\n" + Line(Player("Cy", 3000));
    WriteBytes(folder / "players.dat", before);
    const std::vector<TextLine> oldLines = SplitLines(before);

    ASSERT_TRUE(file.LoadPlayer("Bob", current));
    ASSERT_TRUE(file.SavePlayerRecord(current));
    const std::string after = Contents();
    const std::vector<TextLine> newLines = SplitLines(after);
    ASSERT_EQ(newLines.size(), oldLines.size());
    for (std::size_t i = 0; i < oldLines.size(); ++i) {
        // Index 2 is Bob, after the garbage line and Ann. His record was saved unchanged, yet his
        // line is enciphered again with a new seed, so its text differs while it deciphers to the
        // same record.
        if (i == 2) {
            EXPECT_NE(newLines[i].text, oldLines[i].text) << "a fresh seed";
            EXPECT_EQ(file.Decipher(newLines[i].text), file.Decipher(oldLines[i].text));
        } else {
            EXPECT_EQ(newLines[i].text, oldLines[i].text) << i;
            EXPECT_EQ(newLines[i].ending, oldLines[i].ending) << i;
        }
    }
}

TEST_F(PlayersFileTest, NegativeBankrollIsStoredWithAMinusSignAndReadBack) {
    ASSERT_TRUE(file.AppendNewPlayer("Dee", current));
    current.gblBankroll = -250;
    current.gblGamesPlayed = 3;
    ASSERT_TRUE(file.SavePlayerRecord(current));
    EXPECT_NE(file.ReadPlainRecords()[0].find("\x06-250\x06"), std::string::npos);
    PlayerRecord loaded;
    ASSERT_TRUE(file.LoadPlayer("Dee", loaded));
    EXPECT_EQ(loaded.gblBankroll, -250);
    EXPECT_EQ(loaded.gblGamesPlayed, 3);
}

TEST_F(PlayersFileTest, SavingANameNoLineCarriesChangesNothing) {
    const std::string before = Line(Player("Ann", 1000)) + "tail without ending";
    WriteBytes(folder / "players.dat", before);
    // Success here means the roster could be read, not that a line was changed: no line is named
    // Zed, none has an empty name, and the unended tail stays unended.
    ASSERT_TRUE(file.SavePlayerRecord(Player("Zed", 5)));
    ASSERT_TRUE(file.SavePlayerRecord(Player("", 5)));
    EXPECT_EQ(Contents(), before);
}

TEST_F(PlayersFileTest, WithoutARosterSaveAndDeleteCreateNothing) {
    current = Player("Ann", 1000);
    // With no file there is nothing to rewrite, so both calls fail, and the failed delete leaves
    // current alone although its name is the one asked for.
    EXPECT_FALSE(file.SavePlayerRecord(current));
    EXPECT_FALSE(file.DeletePlayerRecords("Ann", current));
    EXPECT_EQ(current.gblPlayerName, "Ann");
    EXPECT_FALSE(std::filesystem::exists(folder / "players.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "data.tmp"));
    EXPECT_TRUE(file.ReadPlainRecords().empty());
}

TEST_F(PlayersFileTest, LoadingAnUnknownNameLeavesNoPlayerCurrent) {
    WriteBytes(folder / "players.dat", Line(Player("Ann", 1000)));
    // A name already in current shows that the failed load clears it. Asking for Anne also shows
    // that a stored name which is just the start of the wanted one is no match.
    current = Player("Ann", 9);
    EXPECT_FALSE(file.LoadPlayer("Anne", current));
    EXPECT_EQ(current.gblPlayerName, "");
    EXPECT_FALSE(file.LoadPlayer("", current));
}

TEST_F(PlayersFileTest, LoadFindsAPlayerBeyondTheThousandthLine) {
    std::string roster;
    for (int i = 0; i < 1200; ++i) {
        roster += Line(Player("P" + std::to_string(i), i));
    }
    WriteBytes(folder / "players.dat", roster);
    ASSERT_TRUE(file.LoadPlayer("P1150", current));
    EXPECT_EQ(current.gblBankroll, 1150);
}

TEST_F(PlayersFileTest, AppendAfterALineCutShortKeepsBothLines) {
    const std::string ann = file.EncipherRecord(Player("Ann", 1000));
    // Nine characters with no ending after them. The append has to end this line before adding its
    // own, or Cy's record would run on from Bob's remains and be lost with them.
    const std::string cut = file.EncipherRecord(Player("Bob", 1000)).substr(0, 9);
    WriteBytes(folder / "players.dat", ann + "\r\n" + cut);
    ASSERT_TRUE(file.AppendNewPlayer("Cy", current));
    const std::string contents = Contents();
    const std::vector<TextLine> lines = SplitLines(contents);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, ann);
    EXPECT_EQ(lines[1].text, cut);
    EXPECT_EQ(RecordName(file.Decipher(lines[2].text)), "Cy");
}

TEST_F(PlayersFileTest, AppendRefusesNamesTheRosterCannotHold) {
    // The bad names are an empty one, one with a leading space, two holding a tab or the field
    // separator \x06, and one of 24 characters, one more than the longest names the next test
    // stores.
    for (const char* bad : {"", " Ann", "A\tB", "A\x06", "123456789012345678901234"}) {
        EXPECT_FALSE(file.AppendNewPlayer(bad, current)) << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "players.dat"));
    EXPECT_EQ(current.gblPlayerName, "");
}

TEST_F(PlayersFileTest, EveryStorableCharacterRoundTrips) {
    std::string all;
    for (int code = 0; code < 256; ++code) {
        // The space is left out because a slice below could start with it, and append refuses a
        // leading space. Spaces inside a name come in further down.
        if (IsStorableNameByte(static_cast<unsigned char>(code)) && code != ' ') {
            all += static_cast<char>(code);
        }
    }
    std::vector<std::string> names;
    for (std::size_t at = 0; at < all.size(); at += 23) {
        names.push_back(all.substr(at, 23));
    }
    // Code 255 is the one the cipher can fold to 0; many of them, many seeds.
    for (int i = 0; i < 60; ++i) {
        // Lengths run from 23 down to 19 and then repeat, so the same names are added several
        // times; append accepts a name that is already on the roster.
        names.push_back(std::string(23 - i % 5, '\xFF'));
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i % 7 == 0) {
            names[i] = names[i].substr(0, 10) + "\xFF \xFF";
        }
    }
    for (const std::string& name : names) {
        ASSERT_TRUE(file.AppendNewPlayer(name, current)) << name;
    }
    for (const std::string& name : names) {
        PlayerRecord loaded;
        ASSERT_TRUE(file.LoadPlayer(name, loaded)) << name;
        loaded.gblGamesPlayed = 1;
        ASSERT_TRUE(file.SavePlayerRecord(loaded));
        ASSERT_TRUE(file.LoadPlayer(name, loaded)) << name;
        EXPECT_EQ(loaded.gblGamesPlayed, 1);
    }
}

// A damaged or edited line can decipher to a name holding code 0, which no one
// can type: that line is set aside, never loaded under that name, and a save of
// another player keeps it byte for byte.
TEST_F(PlayersFileTest, ANameWithCodeZeroIsSetAsideAndKept) {
    // The length is given because a plain C string would end at the zero after A.
    const std::string name("A\0B", 3);
    const std::string plain = FormatPlainRecord(Player(name, 70));
    int storingSeed = 0;
    for (int seed = 1; seed <= 255 && storingSeed == 0; ++seed) {
        // A seed will do if the record survives enciphering and deciphering unchanged. The loop
        // stops at the first such seed, and 0 is left as the sign that none was found.
        if (file.Decipher(EncipherWithSeed(kRecordKey, plain, seed)) == plain) {
            storingSeed = seed;
        }
    }
    ASSERT_NE(storingSeed, 0);
    const std::string oddLine = EncipherWithSeed(kRecordKey, plain, storingSeed);
    WriteBytes(folder / "players.dat", Line(Player("Ann", 1)) + oddLine + "\r\n");

    const RosterReading reading = file.ReadRoster();
    ASSERT_EQ(reading.setAside.size(), 1u);
    // number counts lines from 1, unlike the index 1 used for the same line further down.
    EXPECT_EQ(reading.setAside[0].number, 2u);
    EXPECT_EQ(reading.setAside[0].text, oddLine);
    EXPECT_FALSE(file.LoadPlayer(name, current));
    EXPECT_FALSE(file.HasPlayerNamed(name));
    ASSERT_TRUE(file.LoadPlayer("Ann", current));
    current.gblBankroll = 90;
    ASSERT_TRUE(file.SavePlayerRecord(current));
    const std::string contents = Contents();
    EXPECT_EQ(SplitLines(contents)[1].text, oddLine);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann"}));
}

TEST_F(PlayersFileTest, ARecordNoSeedGivesBackHasNoLine) {
    // Code 0 needs 255 just before it, and after a first 0 the next value is a key code.
    EXPECT_EQ(file.EncipherRecord(Player(std::string("\0\0", 2), 5)), "");
}

TEST_F(PlayersFileTest, BlankLinesAreNotListedButKept) {
    // Four lines: Ann, one with nothing before its ending, one of three spaces, and Bob. Saving
    // Bob rewrites the file, which is when the two blank ones could get lost.
    const std::string before = Line(Player("Ann", 1000)) + "\r\n   \r\n" + Line(Player("Bob", 7));
    WriteBytes(folder / "players.dat", before);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
    ASSERT_TRUE(file.LoadPlayer("Bob", current));
    ASSERT_TRUE(file.SavePlayerRecord(current));
    const std::string contents = Contents();
    const std::vector<TextLine> lines = SplitLines(contents);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(lines[2].text, "   ");
}

// A roster kept or edited on another system: lines ended by a carriage return
// alone (old Mac editors) or by a line feed alone, or a UTF-8 byte-order mark in
// front. Every player is listed, and a save or an add keeps every other player
// and the file's own way of ending lines.
struct ForeignRoster {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::string byteOrderMark;
    std::string ending;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test besides the one from PlayersFileTest.
class ForeignRosterTest : public PlayersFileTest,
                          public ::testing::WithParamInterface<ForeignRoster> {
  protected:
    std::string LineOf(const PlayerRecord& record) {
        return file.EncipherRecord(record) + GetParam().ending;
    }
};

TEST_P(ForeignRosterTest, EveryPlayerIsListedAndKeptWithTheFilesOwnEndings) {
    const ForeignRoster& roster = GetParam();
    const std::string ann = LineOf(Player("Ann", 10));
    const std::string bob = LineOf(Player("Bob", 20));
    const std::string cy = LineOf(Player("Cy", 30));
    WriteBytes(folder / "players.dat", roster.byteOrderMark + ann + bob + cy);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cy"}));

    ASSERT_TRUE(file.LoadPlayer("Ann", current));
    EXPECT_EQ(current.gblBankroll, 10);
    current.gblBankroll = 11;
    ASSERT_TRUE(file.SavePlayerRecord(current));
    const std::string saved = Contents();
    ASSERT_EQ(saved.substr(0, roster.byteOrderMark.size()), roster.byteOrderMark);
    EXPECT_EQ(saved.substr(saved.size() - bob.size() - cy.size()), bob + cy)
        << "the others keep their bytes";
    // Ann's new text is not known in advance because the save enciphers it again, so her line is
    // found by taking the byte-order mark and the two kept lines off the file's length.
    const std::string savedAnn =
        saved.substr(roster.byteOrderMark.size(),
                     saved.size() - roster.byteOrderMark.size() - bob.size() - cy.size());
    EXPECT_EQ(savedAnn.substr(savedAnn.size() - roster.ending.size()), roster.ending);

    PlayerRecord dee;
    ASSERT_TRUE(file.AppendNewPlayer("Dee", dee));
    const std::string added = Contents();
    EXPECT_EQ(added.substr(0, saved.size()), saved);
    const std::string deeLine = added.substr(saved.size());
    EXPECT_EQ(deeLine.substr(deeLine.size() - roster.ending.size()), roster.ending);
    // Checking the end alone would let CR LF pass in a file of line feeds, as it ends in a line
    // feed too. The count rules that out: 2 break characters against the 1 expected.
    EXPECT_EQ(std::count(deeLine.begin(), deeLine.end(), '\n') +
                  std::count(deeLine.begin(), deeLine.end(), '\r'),
              static_cast<long>(roster.ending.size()))
        << "one line, ended as the file's lines are";

    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob", "Cy", "Dee"}));
    ASSERT_TRUE(file.LoadPlayer("Ann", current));
    EXPECT_EQ(current.gblBankroll, 11);
    ASSERT_TRUE(file.DeletePlayerRecords("Bob", current));
    EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Cy", "Dee"}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ForeignRosterTest,
    ::testing::Values(ForeignRoster{"CarriageReturns", "", "\r"},
                      ForeignRoster{"LineFeeds", "", "\n"},
                      ForeignRoster{"ByteOrderMark", "\xEF\xBB\xBF", "\r\n"},
                      ForeignRoster{"ByteOrderMarkAndCarriageReturns", "\xEF\xBB\xBF", "\r"}),
    [](const ::testing::TestParamInfo<ForeignRoster>& info) { return info.param.name; });

TEST(LineCursorTest, EndsLinesAtEveryKindOfEnding) {
    // A CR directly before an LF forms one ending with it; otherwise it ends a line by itself. In
    // d\r\r\n the first CR ends d, and the CR LF after it ends an empty line.
    const std::vector<TextLine> lines = SplitLines(std::string_view("a\r\nb\nc\rd\r\r\ne"));
    std::vector<std::pair<std::string, std::string>> seen;
    for (const TextLine& line : lines) {
        seen.emplace_back(line.text, line.ending);
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<std::string, std::string>>{
                  {"a", "\r\n"}, {"b", "\n"}, {"c", "\r"}, {"d", "\r"}, {"", "\r\n"}, {"e", ""}}));
    // The first ending found decides for the whole text, here the CR after x, and text without one
    // falls back to CR LF.
    EXPECT_EQ(LineEndingOf("x\ry\r\n"), "\r");
    EXPECT_EQ(LineEndingOf("no ending"), "\r\n");
    EXPECT_EQ(ByteOrderMarkOf("\xEF\xBB\xBFx"), "\xEF\xBB\xBF");
    // All three bytes have to be there: the first two alone are no byte-order mark.
    EXPECT_EQ(ByteOrderMarkOf("\xEF\xBBx"), "");
}

}  // namespace
}  // namespace zandrel

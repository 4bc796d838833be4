#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "common/text_lines.h"
#include "players/plain_record.h"
#include "players/players_file.h"
#include "players/record_cipher.h"
#include "players/record_key.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

bool IsCipherCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f') || c == ' ';
}

// Bob and his $250,000 between two other players, one byte of his line damaged
// in every way a byte can be.
class DamagedByteTest : public ::testing::Test {
  protected:
    DamagedByteTest() {
        bob.gblPlayerName = "Bob";
        bob.gblBankroll = 250000;
        bob.gblGamesPlayed = 12;
        PlayerRecord ann;
        ann.gblPlayerName = "Ann";
        ann.gblBankroll = 1000;
        PlayerRecord cy = ann;
        cy.gblPlayerName = "Cy";
        annLine = file.EncipherRecord(ann);
        bobLine = file.EncipherRecord(bob);
        cyLine = file.EncipherRecord(cy);
    }

    RosterReading ReadWithBobAs(const std::string& line) {
        WriteBytes(folder / "players.dat", annLine + "\r\n" + line + "\r\n" + cyLine + "\r\n");
        return file.ReadRoster();
    }

    // Where the pairs that make "Bob", his separator, the bankroll and its
    // separator end in his line: the seed, then one pair per character.
    std::size_t EndOfNameAndMoney() const {
        return 2 + 2 * PlayerFieldsLength(FormatPlainRecord(bob));
    }

    TempFolder folder;
    SeededRandom random{8};
    PlayersFile file{folder / "players.dat", random};
    PlayerRecord bob;
    std::string annLine, bobLine, cyLine;
};

// A character no cipher text holds, anywhere the name or the money comes from:
// Bob's line is set aside whole (it would have read as another name, or as Bob
// with other money), told as line 2, and the players around him list as ever.
TEST_F(DamagedByteTest, ANonCipherByteBeforeTheMoneysEndSetsTheLineAside) {
    for (std::size_t at = 0; at < EndOfNameAndMoney(); ++at) {
        for (int code = 1; code < 256; ++code) {
            const char c = static_cast<char>(code);
            // A blank stands for a zero high digit; line breaks split the line.
            if (IsCipherCharacter(c) || c == '\r' || c == '\n') {
                continue;
            }
            std::string damaged = bobLine;
            damaged[at] = c;
            const RosterReading reading = ReadWithBobAs(damaged);
            std::vector<std::string> names;
            for (const std::string& plain : reading.records) {
                names.push_back(RecordName(plain));
            }
            ASSERT_EQ(names, (std::vector<std::string>{"Ann", "Cy"})) << at << " " << code;
            ASSERT_EQ(reading.setAside.size(), 1u);
            ASSERT_EQ(reading.setAside[0].number, 2u);
            ASSERT_EQ(reading.setAside[0].text, damaged);
        }
    }
}

// Each character comes from its own pair and the one before, so damage past the
// bankroll's separator cannot reach the name or the money: Bob lists as Bob with
// his $250,000 whatever that byte became.
TEST_F(DamagedByteTest, DamagePastTheMoneyLeavesBobAndHisMoney) {
    for (std::size_t at = EndOfNameAndMoney(); at < bobLine.size(); ++at) {
        for (int code = 1; code < 256; ++code) {
            const char c = static_cast<char>(code);
            if (c == bobLine[at] || c == '\r' || c == '\n') {
                continue;
            }
            std::string damaged = bobLine;
            damaged[at] = c;
            const RosterReading reading = ReadWithBobAs(damaged);
            ASSERT_EQ(reading.records.size(), 3u) << at << " " << code;
            PlayerRecord read;
            ReadPlainRecord(reading.records[1], read);
            ASSERT_EQ(read.gblPlayerName, "Bob") << at << " " << code;
            ASSERT_EQ(read.gblBankroll, 250000) << at << " " << code;
            ASSERT_TRUE(reading.setAside.empty());
        }
    }
}

// Damaged lines that still read as pairs of digits but give records no player
// has: the fields shifted by a lost separator ("Bob", $250,000 read as
// "Bob\xD8&50000" with no money), or a bankroll that is no written number.
TEST_F(DamagedByteTest, RecordsThatDecodeToNoPlayerAreSetAside) {
    const std::string later =
        "True\x06True\x06"
        "12\x06True\x06";
    for (const std::string& plain : {"Bob\xD8&50000\x06" + later,
                                     "Bob\x06"
                                     "2&0000\x06" +
                                         later,
                                     "Bob\x06"
                                     "\x06" +
                                         later,
                                     "Bob\x06"
                                     "0250000\x06" +
                                         later,
                                     "Bob\x06"
                                     "99999999999\x06" +
                                         later,
                                     "Bob\x06\x06\x06"
                                     "250000\x06" +
                                         later,
                                     std::string(24, 'B') +
                                         "\x06"
                                         "1\x06" +
                                         later,
                                     "Bob" + later}) {
        const std::string line = zandrel::EncipherWithSeed(kRecordKey, plain, 77);
        ASSERT_EQ(file.Decipher(line), plain);
        const RosterReading reading = ReadWithBobAs(line);
        ASSERT_EQ(reading.records.size(), 2u) << plain;
        EXPECT_EQ(reading.setAside.size(), 1u) << plain;
        PlayerRecord anyone;
        EXPECT_FALSE(file.LoadPlayer("Bob", anyone)) << plain;
        EXPECT_FALSE(file.LoadPlayer(RecordName(plain), anyone)) << plain;
    }
}

// The writer's padding and case are not the only ones read: a flipped case bit
// or a zero in place of a blank changes no value, so Bob is read as he was.
TEST_F(DamagedByteTest, PaddingAndCaseChangeNoValue) {
    std::string relaxed = bobLine;
    for (std::size_t at = 2; at + 1 < relaxed.size(); at += 2) {
        if (relaxed[at] == ' ') {
            relaxed[at] = '0';
        }
        relaxed[at + 1] = static_cast<char>(std::tolower(relaxed[at + 1]));
    }
    relaxed[0] = relaxed[0] == '0' ? ' ' : relaxed[0];
    const RosterReading reading = ReadWithBobAs(relaxed);
    ASSERT_EQ(reading.records.size(), 3u);
    EXPECT_EQ(reading.records[1], FormatPlainRecord(bob));
}

// Lines set aside are never touched: not by a save or a delete of another
// player, and not by those of a player whose name a damaged line seems to carry.
TEST_F(DamagedByteTest, RewritesKeepLinesSetAsideByteForByte) {
    const std::string later =
        "True\x06True\x06"
        "12\x06True\x06";
    const std::string bobGoneWrong = zandrel::EncipherWithSeed(kRecordKey,
                                                               "Bob\x06"
                                                               "2&0000\x06" +
                                                                   later,
                                                               9);
    const std::string cut = bobLine.substr(0, 9);
    const std::string roster =
        annLine + "\r\n" + bobGoneWrong + "\n" + "\r\n" + bobLine + "\r\n" + cut + "\r" + cyLine;
    WriteBytes(folder / "players.dat", roster);
    const RosterReading reading = file.ReadRoster();
    ASSERT_EQ(reading.setAside.size(), 2u);
    EXPECT_EQ(reading.setAside[0].number, 2u);
    EXPECT_EQ(reading.setAside[1].number, 5u) << "a blank line counts, and is not set aside";

    PlayerRecord current;
    ASSERT_TRUE(file.LoadPlayer("Bob", current));
    EXPECT_EQ(current.gblBankroll, 250000);
    current.gblBankroll = 251000;
    ASSERT_TRUE(file.SavePlayerRecord(current));
    ASSERT_TRUE(file.DeletePlayerRecords("Ann", current));
    const std::string rewritten = ReadBytes(folder / "players.dat");
    const std::vector<TextLine> lines = SplitLines(rewritten);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, bobGoneWrong);
    EXPECT_EQ(lines[0].ending, "\n");
    EXPECT_EQ(lines[1].text, "");
    EXPECT_EQ(file.Decipher(lines[2].text), FormatPlainRecord(current));
    EXPECT_EQ(lines[3].text, cut);
    EXPECT_EQ(lines[3].ending, "\r");
    EXPECT_EQ(lines[4].text, cyLine);

    ASSERT_TRUE(file.DeletePlayerRecords("Bob", current));
    const std::string afterDelete = ReadBytes(folder / "players.dat");
    EXPECT_EQ(SplitLines(afterDelete)[0].text, bobGoneWrong);
    EXPECT_FALSE(file.HasPlayerNamed("Bob"));
}

}  // namespace
}  // namespace zandrel

/*
 * Checks the text form of a player and the list row made from it. FormatPlainRecord turns a
 * PlayerRecord into six fields, each closed by the byte 6, and ReadPlainRecord takes them apart
 * again, while HoldsSoundPlayer decides whether such a text may pass for a player at all.
 * FormatPlayerEntry goes from the same text to a row of name, bankroll and average separated by
 * tabs; the Entry functions cut that row up again, and ExpandTabs lines it up.
 */
#include "players/plain_record.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/money.h"
#include "players/player_entry.h"

namespace zandrel {
namespace {

// Closes the last field as well as the others, because a field with no separator after it is not
// read.
std::string Record(std::initializer_list<std::string> fields) {
    std::string plain;
    for (const std::string& field : fields) {
        plain += field;
        plain += RecordSeparator;
    }
    return plain;
}

// Starts from a default PlayerRecord, so whatever the text does not supply keeps its default.
PlayerRecord Read(const std::string& plain) {
    PlayerRecord player;
    ReadPlainRecord(plain, player);
    return player;
}

TEST(PlainRecordTest, NewPlayerAnnIsWrittenFieldByField) {
    // Only the name and bankroll are set, so the other four fields show the defaults: three
    // switches on and no games played.
    PlayerRecord ann;
    ann.gblPlayerName = "Ann";
    ann.gblBankroll = 1000;
    EXPECT_EQ(FormatPlainRecord(ann),
              "Ann\x06"
              "1000\x06"
              "True\x06"
              "True\x06"
              "0\x06"
              "True\x06");
}

TEST(PlainRecordTest, EveryFieldRoundTrips) {
    PlayerRecord player;
    // \xEB and \x80 are single bytes beyond ASCII and not valid UTF-8 here, so the name has to
    // pass through byte for byte.
    player.gblPlayerName = "Zo\xEB Quinn-O'Hara \x80";
    player.gblBankroll = -250;
    player.gblGamesPlayed = 17;
    player.gblSoundOn = false;
    player.gblShowInstructions = true;
    player.gblHandPopups = false;
    const std::string plain = FormatPlainRecord(player);
    EXPECT_NE(plain.find("\x06-250\x06"), std::string::npos);
    const PlayerRecord back = Read(plain);
    EXPECT_EQ(back.gblPlayerName, player.gblPlayerName);
    EXPECT_EQ(back.gblBankroll, -250);
    EXPECT_EQ(back.gblGamesPlayed, 17);
    EXPECT_FALSE(back.gblSoundOn);
    EXPECT_TRUE(back.gblShowInstructions);
    EXPECT_FALSE(back.gblHandPopups);
}

class BooleanFieldTest : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(BooleanFieldTest, OnlyTheExactWordTrueIsOn) {
    // The word under test is the sixth field, the hand pop-ups. That switch is on by default, so
    // the false rows show that an unknown word turns it off and does not just leave it alone.
    const PlayerRecord player = Read(Record({"Ann", "5", "True", "True", "1", GetParam().first}));
    EXPECT_EQ(player.gblHandPopups, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Words, BooleanFieldTest,
                         ::testing::Values(std::make_pair("True", true),
                                           std::make_pair("true", false),
                                           std::make_pair("TRUE", false),
                                           std::make_pair("0", false), std::make_pair("-1", false),
                                           std::make_pair("True ", false),
                                           std::make_pair("", false)));

class LeadingNumberTest
    : public ::testing::TestWithParam<std::pair<const char*, std::optional<std::int32_t>>> {};

TEST_P(LeadingNumberTest, ReadsTheLeadingNumericPart) {
    EXPECT_EQ(ReadLeadingNumber(GetParam().first), GetParam().second) << GetParam().first;
}

// Leading blanks are skipped, anything after the number is ignored, and text without a number
// gives 0. A half goes to the even neighbour: 12.5 gives 12, 13.5 gives 14. Past the 32-bit range
// there is no value at all: 2147483647 is read, 2147483648 gives nullopt.
INSTANTIATE_TEST_SUITE_P(
    Fields, LeadingNumberTest,
    ::testing::Values(std::make_pair("1000", 1000), std::make_pair("-250", -250),
                      std::make_pair("  42abc", 42), std::make_pair("abc", 0),
                      std::make_pair("", 0), std::make_pair("-", 0), std::make_pair("--5", 0),
                      std::make_pair("12.5", 12), std::make_pair("13.5", 14),
                      std::make_pair("2147483647", INT32_MAX),
                      std::make_pair("-2147483648", INT32_MIN),
                      std::make_pair("2147483648", std::nullopt),
                      std::make_pair("99999999999999999999999", std::nullopt)));

TEST(PlainRecordTest, MissingSeparatorsKeepTheDefaults) {
    PlayerRecord player;
    player.gblBankroll = 77;
    player.gblSoundOn = false;
    // No separator follows "500", so it may be a cut-off number and is not taken: the bankroll
    // stays 77, while the name, which is closed, is read.
    ReadPlainRecord(
        "Bob\x06"
        "500",
        player);
    EXPECT_EQ(player.gblPlayerName, "Bob");
    EXPECT_EQ(player.gblBankroll, 77);
    EXPECT_FALSE(player.gblSoundOn);

    PlayerRecord unnamed;
    ReadPlainRecord("no separators here", unnamed);
    EXPECT_EQ(unnamed.gblPlayerName, "");
    // RecordName has to agree with ReadPlainRecord here: without a separator there is no name, not
    // a name made of the whole text.
    EXPECT_EQ(RecordName("no separators here"), "");
    EXPECT_EQ(RecordName("Bob\x06"
                         "500"),
              "Bob");
}

TEST(PlainRecordTest, OverflowingNumberLeavesTheDefault) {
    PlayerRecord player;
    player.gblBankroll = 5;
    ReadPlainRecord(Record({"Ann", "99999999999", "True", "True", "3", "True"}), player);
    // The 5 set above does not survive: a bankroll beyond 32 bits becomes 0. Reading carries on
    // after it, so the games field still gives 3.
    EXPECT_EQ(player.gblBankroll, 0);
    EXPECT_EQ(player.gblGamesPlayed, 3);
}

TEST(PlainRecordTest, ValidNamesAreWhatTheNameBoxAccepts) {
    // The digits make a name of 23 characters, the longest accepted; the list below has the same
    // with one more.
    for (const char* good : {"A", "Ann", "ann", "Zo\xEB", "\xFF\xFF", "a b",
                             "12345678901234567890123", "\x80uro", "O'Hara, \"Jr\""}) {
        EXPECT_TRUE(IsValidPlayerName(good)) << good;
    }
    // Blanks are refused at either end but allowed inside. \x80 is accepted above while \x81 and
    // \x9D are not: in Windows-1252 the first is the euro sign and the other two have no
    // character.
    for (const char* bad : {"", " Ann", "Ann ", "123456789012345678901234", "A\tB",
                            "A\x06"
                            "B",
                            "A\rB", "A\nB", "A\x7F", "A\x81", "A\x9D"}) {
        EXPECT_FALSE(IsValidPlayerName(bad)) << bad;
    }
}

// A record holds a player only when its name is one the name box could have
// taken and its bankroll is written as the roster writes numbers: one damaged
// character shifts or spoils the fields, and such a record must never pass for
// a player, another one or the same one with other money.
TEST(PlainRecordTest, OnlyAValidNameAndAWrittenBankrollHoldAPlayer) {
    // Well-formed fields to follow the name and bankroll, so that a refusal below comes from one
    // of those two.
    const std::string rest =
        "True\x06True\x06"
        "0\x06True\x06";
    for (const std::string& plain :
         {"Ann\x06"
          "1000\x06" +
              rest,
          "a b\x06"
          "-250\x06" +
              rest,
          "Zo\xEB\x06"
          "0\x06" +
              rest,
          std::string(23, 'W') +
              "\x06"
              "2147483647\x06" +
              rest,
          "Ann\x06"
          "-2147483648\x06" +
              rest,
          // The later fields are read as they always were: pop-ups off, no games.
          std::string("Ann\x06"
                      "1000\x06"),
          std::string("Ann\x06"
                      "1000\x06"
                      "yes\x06"
                      "x")}) {
        EXPECT_TRUE(HoldsSoundPlayer(plain)) << plain;
    }
    // Being readable as a number is not enough: ReadLeadingNumber would skip the blank in " 250",
    // but the roster never writes one. In the record with \xD8, the first separator and the 2 are
    // damaged, so the name runs on as "Bob\xD8&50000", ten characters and acceptable in itself.
    // The next field, "True", then stands where the bankroll belongs, and that is what gives the
    // record away.
    const std::vector<std::string> damaged = {
        "",
        "Ann",
        "Ann\x06"
        "1000",  // the bankroll's end cut off
        "\x06"
        "1000\x06" +
            rest,  // no name
        " Ann\x06"
        "1000\x06" +
            rest,  // blanks the name box trims
        "Ann \x06"
        "1000\x06" +
            rest,
        std::string(24, 'W') +
            "\x06"
            "1\x06" +
            rest,  // longer than a name may be
        "A\tB\x06"
        "1000\x06" +
            rest,
        "\x01\x7F\x81\r\x06"
        "1000\x06" +
            rest,  // codes no one can type
        "Bob\xD8&50000\x06True\x06True\x06"
        "0\x06True\x06",  // "Bob", $250,000, one byte off
        "Bob\x06"
        "2&0000\x06" +
            rest,
        "Bob\x06"
        "\x06" +
            rest,
        "Bob\x06"
        " 250\x06" +
            rest,
        "Bob\x06"
        "0250\x06" +
            rest,
        "Bob\x06"
        "-0\x06" +
            rest,
        "Bob\x06"
        "+250\x06" +
            rest,
        "Bob\x06"
        "250.0\x06" +
            rest,
        "Bob\x06"
        "2147483648\x06" +
            rest,
    };
    for (const std::string& plain : damaged) {
        EXPECT_FALSE(HoldsSoundPlayer(plain)) << plain;
    }
}

TEST(PlayerEntryTest, NewPlayerListsWithPaddedColumns) {
    const std::string entry =
        FormatPlayerEntry(Record({"Ann", "1000", "True", "True", "0", "True"}));
    // The name is filled up to 25 characters, here 3 letters and 22 blanks. No games played gives
    // an average of $0, with no division by zero.
    EXPECT_EQ(entry, "Ann" + std::string(22, ' ') + "\t$1,000" + std::string(6, ' ') + "\t$0");
    EXPECT_EQ(EntryName(entry), "Ann");
    EXPECT_EQ(EntryBankrollText(entry), "$1,000");
    EXPECT_EQ(EntryAverageText(entry), "$0");
}

TEST(PlayerEntryTest, LongestNameIsFollowedByTwoBlanks) {
    const std::string name(23, 'W');
    const std::string entry =
        FormatPlayerEntry(Record({name, "-250", "True", "True", "2", "True"}));
    // 23 letters and 2 blanks make the same 25 characters as for a short name. The average is -250
    // / 2 = -125, with the minus sign before the dollar sign.
    EXPECT_EQ(entry, name + "  \t-$250" + std::string(6, ' ') + "\t-$125");
    EXPECT_EQ(EntryName(entry), name);
    EXPECT_EQ(EntryBankrollText(entry), "-$250");
    EXPECT_EQ(EntryAverageText(entry), "-$125");
}

TEST(PlayerEntryTest, AverageIsComputedFromTheStoredFields) {
    struct Case {
        const char* bankroll;
        const char* games;
        const char* average;
    };
    // Halves go to the even neighbour, below zero too: 5/2 is 2.5 and gives $2, 7/2 is 3.5 and
    // gives $4, -9/2 is -4.5 and gives -$4. A bankroll of "x" counts as 0, and 40000 over one game
    // is listed as $0.
    for (const Case& c : {Case{"5", "2", "$2"}, Case{"7", "2", "$4"}, Case{"1000", "0", "$0"},
                          Case{"40000", "1", "$0"}, Case{"x", "3", "$0"}, Case{"-9", "2", "-$4"}}) {
        const std::string entry =
            FormatPlayerEntry(Record({"Al", c.bankroll, "True", "True", c.games, "True"}));
        EXPECT_EQ(entry.substr(entry.rfind('\t') + 1), c.average) << c.bankroll << "/" << c.games;
    }
}

// The list reads the whole row in the roster's single-byte set, the amounts' separators too.
TEST(PlayerEntryTest, AmountsGroupedBeyondAsciiKeepTheSingleByteSet) {
    struct Case {
        const char* separator;
        std::string bankroll;
    };
    // U+00A0 becomes the byte A0 and U+2019 the byte 92, their places in Windows-1252. U+202F has
    // no place there, so it is dropped and the digits run together as $1000.
    for (const Case& c : {Case{"\u00A0",
                               "$1\xA0"
                               "000"},
                          Case{"\u2019",
                               "$1\x92"
                               "000"},
                          Case{"\u202F", "$1000"}, Case{".", "$1.000"}}) {
        SetMoneyGroupSeparator(c.separator);
        const std::string entry =
            FormatPlayerEntry(Record({"Ann", "1000", "True", "True", "1", "True"}));
        // The separator outlives this test, so the comma is put back before anything is checked;
        // other tests expect amounts such as $1,000.
        SetMoneyGroupSeparator(",");
        EXPECT_EQ(EntryBankrollText(entry), c.bankroll) << c.separator;
        // With one game played the average equals the bankroll, so one expected text serves both
        // columns.
        EXPECT_EQ(entry.substr(entry.rfind('\t') + 1), c.bankroll) << c.separator;
    }
}

TEST(PlayerEntryTest, TabsLineTheColumnsUpAtFixedStops) {
    const std::string shortName =
        ExpandTabs(FormatPlayerEntry(Record({"Ann", "1000", "True", "True", "0", "True"})), 8);
    const std::string longName = ExpandTabs(
        FormatPlayerEntry(Record({std::string(23, 'W'), "-25000", "True", "True", "4", "True"})),
        8);
    // The name column is 25 wide whatever the name, so with stops every 8 characters the bankroll
    // starts at 32. It ends before 48, where the average starts.
    EXPECT_EQ(shortName.find('$'), 32u);
    // For a negative amount the minus sign stands on the stop and the dollar sign one place after
    // it.
    EXPECT_EQ(longName.find('$') - 1, 32u);
    EXPECT_EQ(shortName.rfind('$'), 48u);
    EXPECT_EQ(longName.rfind('$') - 1, 48u);
    // A tab that already stands on a stop moves on to the next: a is at 0, b at 4, the first of
    // the two tabs reaches 8 and the second 12, where c goes.
    EXPECT_EQ(ExpandTabs("a\tb\t\tc", 4), "a   b       c");
}

TEST(PlayerEntryTest, UnreadableRecordListsWithAnEmptyName) {
    // Without separators no field can be read, so the row shows a blank name and zero amounts but
    // keeps its columns.
    const std::string entry = FormatPlayerEntry("garbage");
    EXPECT_EQ(entry, std::string(25, ' ') + "\t$0" + std::string(10, ' ') + "\t$0");
    EXPECT_EQ(EntryName(entry), "");
    // Text without a tab is taken as all name, with the blanks at its end cut off, and so has no
    // bankroll to return.
    EXPECT_EQ(EntryName("no tab at all "), "no tab at all");
    EXPECT_EQ(EntryBankrollText("no tab at all"), "");
}

}  // namespace
}  // namespace zandrel

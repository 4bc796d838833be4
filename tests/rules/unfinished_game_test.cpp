/*
 * Builds one game through the real deal and play functions, turns it into text with
 * EncodeUnfinishedGame and reads it back with DecodeUnfinishedGame. One test compares the decoded
 * game with the one built and encodes it a second time. The parameterised test spoils the text in
 * one way per case and expects a refusal with a reason. Some cases leave the checksum stale or
 * broken, while others pass through Resealed, which seals the changed text again so that the
 * refusal must come from the value checks. The last two tests cover a text without its hints line
 * and texts cut short.
 */
#include "rules/unfinished_game.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/deal.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/play_finder.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

// A numbered deal some plays into its game, with the undo of the last play, two
// cards marked and the clock part way.
UnfinishedGame GameInPlay() {
    UnfinishedGame game;
    // The explicit length of 8 takes in the literal's closing zero as well as its seven letters.
    // The round trip therefore has to carry a zero byte and two bytes beyond ASCII inside the
    // name.
    game.playerName = std::string("Ann \xE9t\xE9", 8);
    game.gamesPlayed = 7;
    game.bankroll = -2500;
    DealNumberedBoard(game.board, 123456);
    // At most three plays are made, fewer if the deal runs out of them, so a change to the play
    // finder shortens the game rather than calling front() on an empty list.
    for (int play = 0; play < 3; ++play) {
        const std::vector<Judgement> plays = FindEveryPlay(game.board);
        if (plays.empty()) {
            break;
        }
        // Tally and board are both set aside before ApplyPlay changes them. Every pass overwrites
        // the previous snapshot, so the undo left at the end is the position just before the last
        // play.
        game.undo.tally = SetAsideTally(game.tally, game.board);
        SaveUndoBoard(game.board, game.undo);
        ApplyPlay(game.board, game.tally, plays.front());
    }
    testing::MarkCards(game.board, {game.board.BoardGrid[1][game.board.gblNumRows]});
    game.tally.gblElapsedSeconds = 95;
    game.tally.hintsUsed = 4;
    game.undoAvailable = true;
    game.lastHandLabel = 3;
    game.failedPlays = 2;
    return game;
}

TEST(UnfinishedGameTest, ComesBackFieldForField) {
    const UnfinishedGame game = GameInPlay();
    const std::string text = EncodeUnfinishedGame(game);
    std::string why;
    const std::optional<UnfinishedGame> back = DecodeUnfinishedGame(text, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->playerName, game.playerName);
    EXPECT_EQ(back->bankroll, -2500);
    EXPECT_EQ(back->board.BoardGrid, game.board.BoardGrid);
    EXPECT_EQ(back->board.dealNumber, 123456u);
    EXPECT_EQ(back->board.Selection, game.board.Selection);
    EXPECT_EQ(back->tally.gblHandCount, game.tally.gblHandCount);
    EXPECT_EQ(back->tally.gblGameScore, game.tally.gblGameScore);
    EXPECT_EQ(back->tally.hintsUsed, 4);
    EXPECT_EQ(back->undo.gblUndoGrid, game.undo.gblUndoGrid);
    EXPECT_EQ(back->undo.gblUndoX, game.undo.gblUndoX);
    EXPECT_EQ(back->lastHandLabel, 3);
    // The per-card state is compared card by card, and the id is printed on a mismatch because the
    // values alone would not tell which card differs.
    for (CardId k = 1; k <= kHighestCardId; ++k) {
        EXPECT_EQ(back->board.cards.GetCardX(k), game.board.cards.GetCardX(k)) << k;
        EXPECT_EQ(back->board.cards.IsOnTable(k), game.board.cards.IsOnTable(k)) << k;
        EXPECT_EQ(back->board.cards.IsBlocked(k), game.board.cards.IsBlocked(k)) << k;
        EXPECT_EQ(back->board.cards.GetUser2(k), game.board.cards.GetUser2(k)) << k;
    }
    // Whatever the fields, what comes back writes the very same text.
    EXPECT_EQ(EncodeUnfinishedGame(*back), text);
}

// One way to spoil a good text: damage receives the encoded game by value and returns what the
// decoder is given.
struct DamageCase {
    const char* name;
    std::function<std::string(std::string)> damage;
};

// The text with one line changed and sealed again with a fresh checksum, so
// that only the checks of the values can refuse it.
std::string Resealed(std::string text, const std::string& key, const std::string& line) {
    // Searching with the newline in front finds the key at the start of a line only, and the + 1
    // then steps onto its first letter. The key must be present below the first line: a failed
    // search gives npos, which wraps to 0 and would make the first line the one replaced.
    const std::size_t at = text.find("\n" + key + " ") + 1;
    // The line's own newline is left in place, so the replacement must come without one. A
    // replacement with a newline inside it puts in two lines, which is how FieldTwice and
    // UnknownField work.
    text.replace(at, text.find('\n', at) - at, line);
    // The old checksum line is cut off before sealing, as it was reckoned over the unchanged text.
    return SealedWithChecksum(text.substr(0, text.rfind("checksum ")));
}

// Returns the whole grid line with one cell replaced and leaves the text itself alone. The caller
// hands the line to Resealed to put it in.
std::string GridWith(const std::string& text, int cell, const std::string& value) {
    // "\ngrid " is six characters long, so this is the first digit of cell 0, and at - 5 below is
    // the g of the key.
    const std::size_t at = text.find("\ngrid ") + 6;
    std::size_t start = at;
    // Each step passes one space, so cell 18 is reached after 18 of them, counted from cell 0.
    for (int i = 0; i < cell; ++i) {
        start = text.find(' ', start) + 1;
    }
    // The last cell is followed by the line's end and not by a space, hence the two characters
    // looked for.
    const std::size_t end = text.find_first_of(" \n", start);
    std::string line = text.substr(at - 5, text.find('\n', at) - (at - 5));
    line.replace(start - (at - 5), end - start, value);
    return line;
}

class DamagedGameTest : public ::testing::TestWithParam<DamageCase> {};

// A refusal alone does not pass: the decoder must also have filled in why, so a new check in it
// needs a message of its own.
TEST_P(DamagedGameTest, IsRefusedWithAReason) {
    const std::string text = GetParam().damage(EncodeUnfinishedGame(GameInPlay()));
    std::string why;
    EXPECT_FALSE(DecodeUnfinishedGame(text, &why));
    EXPECT_FALSE(why.empty());
}

// Column 1, row 7 of the grid, in the flattened list of 11 x 11 cells.
constexpr int kCellOneSeven = 1 * 11 + 7;
// Cell 29, column 2 in the same row, takes the second copy of a card in CardTwiceOnTheBoard.
constexpr int kCellTwoSeven = 2 * 11 + 7;
// Cell 100, a place in column 9, where CardOutsideTheColumns puts a card that must be refused.
constexpr int kCellNineOne = 9 * 11 + 1;

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedGameTest,
    ::testing::Values(
        DamageCase{"Empty", [](std::string) { return std::string(); }},
        DamageCase{"AnotherVersion",
                   [](std::string t) { return t.replace(t.find(" 1\n"), 3, " 2\n"); }},
        DamageCase{"Truncated", [](std::string t) { return t.substr(0, t.size() / 2); }},
        DamageCase{"LastByteGone", [](std::string t) { return t.substr(0, t.size() - 1); }},
        DamageCase{"OneBitFlipped",
                   [](std::string t) {
                       // Flipping the lowest bit alters one byte and keeps the length, so nothing
                       // but the content can give the damage away.
                       t[t.size() / 3] ^= 1;
                       return t;
                   }},
        DamageCase{"ChecksumChanged",
                   [](std::string t) {
                       // The byte before the last one is set to 1 if it was 0 and to 0 otherwise,
                       // so it differs from the original whatever the checksum was.
                       t[t.size() - 2] = t[t.size() - 2] == '0' ? '1' : '0';
                       return t;
                   }},
        DamageCase{"FieldTwice",
                   [](std::string t) { return Resealed(t, "stage", "stage 1\nstage 1"); }},
        DamageCase{"FieldMissing",
                   [](std::string t) {
                       // The erased piece runs from the newline before the field up to the newline
                       // after it, which stays. The neighbouring lines therefore remain two
                       // separate lines.
                       const std::size_t at = t.find("\nstage ");
                       t.erase(at, t.find('\n', at + 1) - at);
                       // Resealed is needed here for its fresh checksum. It has to be given a line
                       // to write, and the chosen line serves for that.
                       return Resealed(t, "chosen", "chosen 0");
                   }},
        DamageCase{"StageUnknown", [](std::string t) { return Resealed(t, "stage", "stage 7"); }},
        DamageCase{"NoName", [](std::string t) { return Resealed(t, "player", "player "); }},
        DamageCase{"NameOddDigits",
                   [](std::string t) { return Resealed(t, "player", "player 414"); }},
        DamageCase{"NameNotHex", [](std::string t) { return Resealed(t, "player", "player zz"); }},
        DamageCase{"NoGamePlayed", [](std::string t) { return Resealed(t, "fee", "fee 0 100"); }},
        DamageCase{"FeeTooWide",
                   [](std::string t) { return Resealed(t, "fee", "fee 1 99999999999"); }},
        DamageCase{"NumberWithSign",
                   [](std::string t) { return Resealed(t, "chosen", "chosen +5"); }},
        DamageCase{"DealOutOfRange",
                   [](std::string t) { return Resealed(t, "chosen", "chosen 1000000000"); }},
        DamageCase{"ListTooShort", [](std::string t) { return Resealed(t, "hands", "hands 1 2"); }},
        DamageCase{"TooManyColumns",
                   [](std::string t) { return Resealed(t, "shape", "shape 9 7 0 0 0 1"); }},
        DamageCase{"SixMarks",
                   [](std::string t) { return Resealed(t, "shape", "shape 8 7 8 56 6 1"); }},
        DamageCase{"CardTwiceOnTheBoard",
                   [](std::string t) {
                       // The second GridWith has to read the text that already holds the first 5.
                       // Built from t, its line would bring back the old value of cell 18 and
                       // leave just one 5 put in.
                       const std::string one = GridWith(t, kCellOneSeven, "5");
                       std::string once = Resealed(t, "grid", one);
                       return Resealed(once, "grid", GridWith(once, kCellTwoSeven, "5"));
                   }},
        DamageCase{"CardOutsideTheColumns",
                   [](std::string t) { return Resealed(t, "grid", GridWith(t, kCellNineOne, "7")); }},
        DamageCase{"PictureThatIsNoCard",
                   [](std::string t) {
                       return Resealed(t, "grid", GridWith(t, kCellOneSeven, "60"));
                   }},
        DamageCase{"ColumnCountWrong",
                   [](std::string t) {
                       // The grid line stays as it was, so the refusal has to come from the counts
                       // themselves or from holding them against the grid.
                       return Resealed(t, "columns", "columns 0 1 7 7 7 7 7 7 7");
                   }},
        DamageCase{"HintsBelowNone",
                   [](std::string t) { return Resealed(t, "hints", "hints -1"); }},
        DamageCase{"HintsOfTwoValues",
                   [](std::string t) { return Resealed(t, "hints", "hints 1 1"); }},
        DamageCase{"HandLabelOutOfRange",
                   [](std::string t) { return Resealed(t, "play", "play 1 9 0"); }},
        DamageCase{"FlagNeitherOnNorOff",
                   [](std::string t) { return Resealed(t, "play", "play 2 3 0"); }},
        DamageCase{"UnknownField",
                   [](std::string t) { return Resealed(t, "play", "play 1 3 0\nopen 1"); }},
        DamageCase{"LineWithoutItsEnd",
                   [](std::string t) { return t.substr(0, t.find("\nchecksum ")) + "checksum "; }}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// A game kept before hints were counted has no hints line, and is read as one
// with none asked for.
TEST(UnfinishedGameTest, FileWithoutHintsIsAGameWithNone) {
    std::string text = EncodeUnfinishedGame(GameInPlay());
    const std::size_t at = text.find("\nhints ");
    // Without the line the erase below would start at npos and throw, so the test stops here with
    // a clear failure instead.
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find('\n', at + 1) - at);
    std::string why;
    const std::optional<UnfinishedGame> back =
        DecodeUnfinishedGame(SealedWithChecksum(text.substr(0, text.rfind("checksum "))), &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->tally.hintsUsed, 0);
    // A figure from another line shows that the missing hints did not cost the rest of the tally.
    EXPECT_EQ(back->tally.gblElapsedSeconds, 95);
}

// Every prefix of a good file is refused, never read as a shorter game.
TEST(UnfinishedGameTest, NoPrefixOfAGoodFileIsAGame) {
    const std::string text = EncodeUnfinishedGame(GameInPlay());
    // The lengths tried are 0, 7, 14 and so on, and stop short of the full size, since the whole
    // text is a valid game. The null second argument also checks that a refusal works when the
    // caller wants no reason.
    for (std::size_t n = 0; n < text.size(); n += 7) {
        EXPECT_FALSE(DecodeUnfinishedGame(text.substr(0, n), nullptr)) << n;
    }
}

}  // namespace
}  // namespace zandrel

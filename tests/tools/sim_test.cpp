/*
 * Plays simulated games and checks what they report, then checks the two helpers that judge
 * boards. PlayOneGame writes one JSON line per event through a TraceWriter, and the small readers
 * here pull keys and numbers back out of those lines. The trace tests then follow the game from
 * line to line, carrying the grid, card count and score of one play into the checks on the next.
 * The parameterised tests need no played game: GuessResult gets boards written as text, and
 * FindViolation gets a dealt board with one thing spoiled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/deal.h"
#include "board_invariants.h"
#include "hand_guess.h"
#include "rules/play_result.h"
#include "sim_game.h"
#include "support/board_text.h"

namespace zandrel::sim {
namespace {

using testing::BoardFromText;
using testing::CardFromText;

// Hands back the trace of one game, one string per line without its newline. A violation is
// reported as a test failure but doesn't stop the lines from being returned.
std::vector<std::string> TraceLines(int game, std::uint64_t seed) {
    std::ostringstream out;
    TraceWriter trace(out);
    const GameOutcome outcome = PlayOneGame(game, seed, &trace);
    EXPECT_EQ(outcome.violation, "");
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The numbers of the JSON array that follows "key":, flattened.
std::vector<long> NumbersAfter(const std::string& line, const std::string& key) {
    std::vector<long> numbers;
    // The quotes and the colon are part of the search, so a key can't match inside a longer one or
    // as a string value.
    std::size_t at = line.find("\"" + key + "\":");
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in " << line;
        return numbers;
    }
    // Skips the key, its two quotes and the colon: 7 characters for "grid", which leaves `at` on
    // the opening bracket.
    at += key.size() + 3;
    int depth = 0;
    std::string digits;
    for (; at < line.size(); ++at) {
        const char ch = line[at];
        if (ch == '[') {
            depth += 1;
        } else if (ch == ']' || ch == ',') {
            // A number ends at a comma or a closing bracket. In [[1,2],[3]] the comma after the
            // inner bracket finds no digits waiting, and without this test std::stol would throw
            // on the empty string.
            if (!digits.empty()) {
                numbers.push_back(std::stol(digits));
                digits.clear();
            }
            // Only a closing bracket lowers the depth, and the scan ends when the outermost one
            // closes, so numbers of later keys stay out. For [[1,2],[3]] the depth goes 1, 2, 1,
            // 2, 1, 0 and the result is 1, 2, 3.
            if (ch == ']' && --depth == 0) {
                break;
            }
        } else {
            digits += ch;
        }
    }
    return numbers;
}

long NumberAfter(const std::string& line, const std::string& key) {
    const std::size_t at = line.find("\"" + key + "\":");
    EXPECT_NE(at, std::string::npos) << key << " in " << line;
    // std::stol stops at the first character that can't belong to the number, so the rest of the
    // line may follow it.
    return std::stol(line.substr(at + key.size() + 3));
}

// Lists the keys outside any array, in the order written, so a test can pin both the set and the
// order. A quoted string counts as a key only when a colon follows directly; strings are taken to
// hold no escaped quotes.
std::vector<std::string> Keys(const std::string& line) {
    std::vector<std::string> keys;
    int depth = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '[') {
            depth += 1;
        } else if (line[i] == ']') {
            depth -= 1;
        } else if (line[i] == '"' && depth == 0) {
            const std::size_t end = line.find('"', i + 1);
            if (line[end + 1] == ':') {
                keys.push_back(line.substr(i + 1, end - i - 1));
            }
            // Jumps to the closing quote, which would otherwise be taken for the start of another
            // string; brackets inside a string are passed over too.
            i = end;
        }
    }
    return keys;
}

TEST(SimTrace, ExactKeysAndAConsistentStoryOfTheGame) {
    const std::vector<std::string> lines = TraceLines(4, 1234);
    // A deal line, at least one play and an end line. This has to be an ASSERT, since front(),
    // back() and the loop below rely on it.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(Keys(lines.front()),
              (std::vector<std::string>{"t", "game", "seed", "deal", "faces", "grid"}));
    EXPECT_EQ(NumberAfter(lines.front(), "game"), 4);
    EXPECT_EQ(NumberAfter(lines.front(), "seed"), 1234);

    const std::vector<long> faces = NumbersAfter(lines.front(), "faces");
    // Three numbers for each of the 56 cards: the card's id, then the value and suit that FaceOf
    // must give for it.
    ASSERT_EQ(faces.size(), 56u * 3);
    for (std::size_t i = 0; i < faces.size(); i += 3) {
        const CardFace face = FaceOf(static_cast<int>(faces[i]));
        EXPECT_EQ(faces[i + 1], face.value);
        EXPECT_EQ(faces[i + 2], static_cast<int>(face.suit));
    }

    std::vector<long> grid = NumbersAfter(lines.front(), "grid");
    ASSERT_EQ(grid.size(), 56u);
    long cards = 56;
    long score = 0;
    // Takes the plays only, leaving out the deal line and the end line. At the top of each pass
    // grid, cards and score hold the state before that play.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string& line = lines[i];
        ASSERT_EQ(Keys(line), (std::vector<std::string>{"t", "game", "marked", "code", "valid",
                                                        "score", "cards", "grid"}))
            << line;
        const std::vector<long> marked = NumbersAfter(line, "marked");
        const long code = NumberAfter(line, "code");
        const bool valid = line.find("\"valid\":true") != std::string::npos;
        const std::vector<long> after = NumbersAfter(line, "grid");
        ASSERT_EQ(after.size(), 56u);
        // The valid results are those numbered up to RoyalFlush, so the flag and the code have to
        // agree.
        EXPECT_EQ(valid, code <= ResultCode(PlayResult::RoyalFlush)) << line;
        // The code must lie between the two named ends, and 12 is ruled out although it lies
        // between them.
        EXPECT_TRUE(code >= ResultCode(PlayResult::SingleJoker) &&
                    code <= ResultCode(PlayResult::JokerInLargeSet) && code != 12)
            << "no such result: " << line;
        // Multisets, because 0 stands for an empty cell and may occur many times, while a marked
        // card must be there exactly once before the play. Afterwards it is gone if the play was
        // valid and still there once if not.
        const std::multiset<long> before(grid.begin(), grid.end());
        const std::multiset<long> now(after.begin(), after.end());
        for (long k : marked) {
            EXPECT_EQ(before.count(k), 1u) << "marked card not on the board: " << line;
            EXPECT_EQ(now.count(k), valid ? 0u : 1u) << line;
        }
        if (valid) {
            cards -= static_cast<long>(marked.size());
        } else {
            EXPECT_EQ(after, grid) << "a refused play moved cards";
        }
        EXPECT_EQ(NumberAfter(line, "cards"), cards);
        // Counts the cards from the grid itself, as a check on the number the line states: after a
        // valid five-card play on a full board, 5 cells are 0 and 51 cards remain.
        EXPECT_EQ(static_cast<long>(56 - now.count(0)), cards);
        // The score may stand still but never fall.
        EXPECT_GE(NumberAfter(line, "score"), score);
        score = NumberAfter(line, "score");
        grid = after;
    }
    // The end line must repeat the running totals of the last play, and it says "won" exactly when
    // the score is 1000 or more.
    const std::string& end = lines.back();
    EXPECT_EQ(Keys(end), (std::vector<std::string>{"t", "game", "won", "score", "cards", "hands"}));
    EXPECT_EQ(NumberAfter(end, "score"), score);
    EXPECT_EQ(NumberAfter(end, "cards"), cards);
    EXPECT_EQ(NumbersAfter(end, "hands").size(), 9u);
    EXPECT_EQ(end.find("\"won\":true") != std::string::npos, score >= 1000);
}

// Flattens a board column by column, seven rows to each, which is the order of the trace's grid.
// Both indexes start at 1, so the first seven numbers are column 1.
std::vector<long> GridOf(const Board& board) {
    std::vector<long> grid;
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 7; ++r) {
            grid.push_back(board.BoardGrid[c][r]);
        }
    }
    return grid;
}

// Two different seeds are given the same deal number, and both must show the grid that
// DealNumberedBoard lays out when called directly.
TEST(SimTrace, ANumberedDealIsTheCoresDealOfThatNumberWhateverTheSeed) {
    Board numbered;
    DealNumberedBoard(numbered, 12345);
    for (std::uint64_t seed : {1, 2}) {
        std::ostringstream out;
        TraceWriter trace(out);
        const GameOutcome outcome = PlayOneGame(0, seed, &trace, DealNumber{12345});
        EXPECT_EQ(outcome.deal, 12345u);
        const std::string first = out.str().substr(0, out.str().find('\n'));
        EXPECT_EQ(NumberAfter(first, "deal"), 12345);
        EXPECT_EQ(NumbersAfter(first, "grid"), GridOf(numbered)) << seed;
    }
}

// Also guards against anything a first game leaves behind in the process: the second run with seed
// 99 has to repeat every line.
TEST(SimTrace, TheSameSeedPlaysTheSameGame) {
    EXPECT_EQ(TraceLines(0, 99), TraceLines(0, 99));
    EXPECT_NE(TraceLines(0, 99), TraceLines(0, 100));
}

TEST(SimGames, ManySeedsWithoutAViolation) {
    int refused = 0;
    for (std::uint64_t seed = 500; seed < 540; ++seed) {
        const GameOutcome outcome = PlayOneGame(0, seed, nullptr);
        EXPECT_EQ(outcome.violation, "") << seed;
        EXPECT_GT(outcome.plays, 0);
        // Added up over all 40 games, since a single game may pass without a refused play; the sum
        // shows that refusals did occur.
        refused += outcome.refused;
    }
    EXPECT_GT(refused, 0) << "refusals are exercised";
}

struct GuessCase {
    const char* board;
    const char* marked;
    PlayResult expected;
};

// Lets GoogleTest name a case by its marked cards in failure messages instead of dumping the bytes
// of the struct.
std::ostream& operator<<(std::ostream& out, const GuessCase& c) {
    return out << c.marked;
}

class Guesses : public ::testing::TestWithParam<GuessCase> {};

TEST_P(Guesses, ThePlayersOwnReading) {
    const Board board = BoardFromText(GetParam().board);
    std::vector<CardId> marked;
    std::istringstream in(GetParam().marked);
    for (std::string token; in >> token;) {
        // "X" is read here, not by CardFromText, and means the first dealt joker, so a case can
        // mark only that one.
        marked.push_back(token == "X" ? kFirstDealtJoker : CardFromText(token));
    }
    EXPECT_EQ(GuessResult(board, marked), GetParam().expected);
}

// The first two cases mark the same nines, touching and then parted by the 4C. The royal flush is
// marked from the ace down, so the order of marking must not matter, and in the last case the
// joker and the ace stand diagonally in the text.
INSTANTIATE_TEST_SUITE_P(
    Sets, Guesses,
    ::testing::Values(GuessCase{"9H 9S 4C", "9H 9S", PlayResult::OnePair},
                      GuessCase{"9H 4C 9S", "9H 9S", PlayResult::NotTouching},
                      GuessCase{"TS JS QS KS AS", "AS KS QS JS TS", PlayResult::RoyalFlush},
                      GuessCase{"AS 2S 3S 4S 5S", "AS 2S 3S 4S 5S", PlayResult::StraightFlush},
                      GuessCase{"KH KS KD 5C 5D", "KH KS KD 5C 5D", PlayResult::FullHouse},
                      GuessCase{"KH KS KD KC 5D", "KH KS KD KC 5D", PlayResult::NotAHand},
                      GuessCase{"X 8C 8D", "X 8C 8D", PlayResult::JokerInLargeSet},
                      GuessCase{"AC 8C\n2D X", "X AC", PlayResult::JokerWithCard}));

// Each corruption of a sound board must be named.
struct Corruption {
    const char* name;
    // Gets both the board and the tally, because a fault may lie in either one.
    std::function<void(Board&, GameTally&)> apply;
};

std::ostream& operator<<(std::ostream& out, const Corruption& c) {
    return out << c.name;
}

class InvariantChecks : public ::testing::TestWithParam<Corruption> {};

TEST_P(InvariantChecks, NameTheFault) {
    Board board;
    SeededRandom random(5);
    DealWholeBoard(board, random);
    GameTally tally;
    // The untouched deal must pass first; otherwise a violation found after the corruption would
    // prove nothing about it.
    ASSERT_EQ(FindViolation(board, tally), "");
    GetParam().apply(board, tally);
    EXPECT_NE(FindViolation(board, tally), "");
}

// Each entry makes one change that contradicts the rest of a full deal: column 5 said to hold 6
// cards instead of 7, 55 cards on the board instead of 56, 7 columns standing instead of 8. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Faults, InvariantChecks,
    ::testing::Values(
        Corruption{"Hole", [](Board& b, GameTally&) { b.BoardGrid[2][4] = kNoCard; }},
        Corruption{"WrongColumnField",
                   [](Board& b, GameTally&) { b.cards.SetUser3(b.BoardGrid[3][3], 4); }},
        Corruption{"WrongY", [](Board& b, GameTally&) { b.cards.SetCardY(b.BoardGrid[3][3], 1); }},
        Corruption{"StillMarked",
                   [](Board& b, GameTally&) { b.cards.SetUser2(b.BoardGrid[1][7], -1); }},
        Corruption{
            "BottomCardBlocked",
            [](Board& b, GameTally&) { b.cards.AdjustCardBlocked(b.BoardGrid[6][7], true); }},
        Corruption{"CountOff", [](Board& b, GameTally&) { b.gblColCount[5] = 6; }},
        Corruption{"CardsOnBoardOff", [](Board& b, GameTally&) { b.gblCardsOnBoard = 55; }},
        Corruption{"StandingColumnsOff", [](Board& b, GameTally&) { b.gblColsLeft = 7; }},
        Corruption{"ScoreWithoutHands", [](Board&, GameTally& t) { t.gblGameScore = 50; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::sim

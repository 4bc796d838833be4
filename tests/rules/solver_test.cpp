#include "rules/solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "board/deal.h"
#include "rules/apply_play.h"
#include "rules/beam_search.h"
#include "rules/exact_search.h"
#include "rules/judge.h"
#include "rules/play_search.h"
#include "rules/worker_pool.h"
#include "support/board_text.h"

namespace zandrel {
namespace {

using testing::BoardFromText;
using testing::BoardToText;
using testing::CardFromText;

constexpr SolverLimits kPlenty{.positions = 0};

// Starts from an empty tally, so the best score counts only what the given board can still earn.
SolverResult Solve(const Board& board) {
    GameTally tally;
    return SolveBoard(board, tally, kPlenty);
}

std::set<CardId> CardsOf(const Judgement& play) {
    return {play.cards.begin(), play.cards.begin() + play.size};
}

// Every "X" maps to the same joker id and a set keeps it once, so a play written this way can name
// one joker at most.
std::set<CardId> Cards(std::initializer_list<const char*> texts) {
    std::set<CardId> cards;
    for (const char* text : texts) {
        // "X" is the first joker written on a board.
        cards.insert(std::string_view(text) == "X" ? kFirstDealtJoker : CardFromText(text));
    }
    return cards;
}

// Boards whose best line was worked out by hand. A won line is worth its hands,
// 250 a kind, 50 a card taken from the 56 of a deal and the cleared-cards bonus.
struct KnownBoard {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    const char* rows;
    std::int32_t bestScore;
    bool won;
    // The plays in the order they are made; within one play the order of cards does not matter.
    std::vector<std::set<CardId>> line;
};

class SolverKnownBoards : public ::testing::TestWithParam<KnownBoard> {};

TEST_P(SolverKnownBoards, FindsTheBestLine) {
    const KnownBoard& known = GetParam();
    const SolverResult result = Solve(BoardFromText(known.rows));
    EXPECT_TRUE(result.proven);
    EXPECT_EQ(result.bestScore, known.bestScore);
    EXPECT_EQ(result.won, known.won);
    EXPECT_EQ(result.winnable, known.won ? Winnable::Yes : Winnable::No);
    std::vector<std::set<CardId>> line;
    for (const Judgement& play : result.line) {
        line.push_back(CardsOf(play));
    }
    EXPECT_EQ(line, known.line);
}

// The beam keeps every position of these small boards, so it too finds each best line.
TEST_P(SolverKnownBoards, TheBeamFindsTheBestScore) {
    const KnownBoard& known = GetParam();
    WorkerPool pool(2);
    const BeamAnswer beam =
        SearchBeam(BoardFromText(known.rows), GameTally{}, 100, BeamRanking{}, pool, nullptr);
    EXPECT_EQ(beam.score, known.bestScore);
}

// A lost board is worth its hands alone: LonePair stops at 50 although two cards were taken. A won
// one adds the bonuses, so RoyalFlushClearsTheBoard comes to 7050 and TwoCardsLeft to 6150. In
// BottomJokerClearsTheWay the joker play earns nothing itself, and the 50 is the pair it makes
// possible.
INSTANTIATE_TEST_SUITE_P(
    ByHand, SolverKnownBoards,
    ::testing::Values(
        KnownBoard{"LonePair", "7H 7S 9C", 50, false, {Cards({"7H", "7S"})}},
        KnownBoard{"TripsBeatThePair", "7H 7S 7D", 175, false, {Cards({"7H", "7S", "7D"})}},
        // Taking the twos first lets the last seven slide over beside the others:
        // 50 + 500, where the greedy three sevens first make only 175 + 50.
        KnownBoard{"PairFirstMakesFourOfAKind",
                   "7C .  .  .  .\n"
                   "7D 7H 2S 2H 7S",
                   550,
                   false,
                   {Cards({"2S", "2H"}), Cards({"7C", "7D", "7H", "7S"})}},
        // A royal flush wins: 2000 + 250 for one kind + 56 x 50 + 2000 for a clear board.
        KnownBoard{"RoyalFlushClearsTheBoard",
                   "TH JH QH KH AH",
                   2000 + 250 + 2800 + 2000,
                   true,
                   {Cards({"TH", "JH", "QH", "KH", "AH"})}},
        // Two cards that cannot be played stay: 2000 + 250 + 54 x 50 + 1200.
        KnownBoard{"TwoCardsLeft",
                   "TH JH QH KH AH 3C 9D",
                   2000 + 250 + 2700 + 1200,
                   true,
                   {Cards({"TH", "JH", "QH", "KH", "AH"})}},
        // A joker on the bottom row takes the far card away; the pair then touches.
        KnownBoard{"BottomJokerClearsTheWay",
                   "5C 9D 5S X",
                   50,
                   false,
                   {Cards({"9D", "X"}), Cards({"5C", "5S"})}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A plain exhaustive search: every set of one to five cards on the board is
// offered to the rules, every accepted one is played, to the end of every line.

using Exhaustive = std::map<std::tuple<std::uint64_t, int, std::int32_t>, std::int32_t>;

// Columns and rows are counted from 1, and columns past gblColsLeft are not read.
std::vector<CardId> CardsLying(const Board& board) {
    std::vector<CardId> cards;
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            if (board.BoardGrid[c][r] != kNoCard) {
                cards.push_back(board.BoardGrid[c][r]);
            }
        }
    }
    return cards;
}

// Every accepted set, by brute force over all subsets of up to five cards.
std::set<std::set<CardId>> EveryAcceptedSet(const Board& board) {
    const std::vector<CardId> cards = CardsLying(board);
    std::set<std::set<CardId>> accepted;
    const int n = static_cast<int>(cards.size());
    for (std::uint32_t subset = 1; subset < (1u << n); ++subset) {
        if (std::popcount(subset) > 5) {
            continue;
        }
        std::vector<CardId> marks;
        for (int i = 0; i < n; ++i) {
            if (subset >> i & 1) {
                marks.push_back(cards[i]);
            }
        }
        const Judgement play = Judge(board, marks);
        if (play.accepted()) {
            accepted.insert(CardsOf(play));
        }
    }
    return accepted;
}

std::int32_t BestByBruteForce(const Board& board, const GameTally& tally, Exhaustive& memo) {
    if (!AnyPlayLeft(board)) {
        return ScoreWithoutTimer(tally, board.gblCardsOnBoard);
    }
    int kinds = 0;
    for (int k = 0; k < kHandKinds; ++k) {
        kinds |= (tally.gblHandCount[k] > 0) << k;
    }
    const auto key = std::make_tuple(CardsOnBoard(board), kinds, tally.gblGameScore);
    if (const auto found = memo.find(key); found != memo.end()) {
        return found->second;
    }
    std::int32_t best = -1;
    for (const std::set<CardId>& set : EveryAcceptedSet(board)) {
        const Judgement play = Judge(board, std::vector<CardId>(set.begin(), set.end()));
        EXPECT_TRUE(play.accepted());
        Board next = board;
        GameTally nextTally = tally;
        ApplyPlay(next, nextTally, play);
        best = std::max(best, BestByBruteForce(next, nextTally, memo));
    }
    if (best < 0) {
        best = ScoreWithoutTimer(tally, board.gblCardsOnBoard);
    }
    memo[key] = best;
    return best;
}

// A reduced board of 3 or 4 columns of 3 cards, drawn from few ranks so that
// hands of every kind turn up, with a joker now and then.
std::string RandomReducedBoard(std::mt19937_64& random) {
    std::vector<std::string> deck;
    for (const char* rank : {"9", "T", "J", "Q", "K", "A"}) {
        for (const char* suit : {"C", "D", "H", "S"}) {
            deck.push_back(std::string(rank) + suit);
        }
    }
    // Two jokers join the 24 ordinary cards. A board uses the first 9 or 12 of these 26, so it can
    // hold none, one or both.
    deck.push_back("X");
    deck.push_back("X");
    std::shuffle(deck.begin(), deck.end(), random);
    // The standard does not fix how shuffle and this distribution use the generator, so a seed may
    // give other boards with another standard library.
    const int columns = std::uniform_int_distribution<int>(3, 4)(random);
    std::ostringstream rows;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < columns; ++column) {
            rows << deck[row * columns + column] << ' ';
        }
        rows << '\n';
    }
    return rows.str();
}

// Plays the line from the board and answers its score, failing the test where a
// play is refused or the game is not over at its end.
std::int32_t ScoreOfLine(const Board& board, const std::vector<Judgement>& line,
                         const std::string& rows) {
    Board replay = board;
    GameTally tally;
    for (const Judgement& play : line) {
        const Judgement again = Judge(replay, play.Cards());
        EXPECT_TRUE(again.accepted()) << rows;
        if (!again.accepted()) {
            return -1;
        }
        ApplyPlay(replay, tally, again);
    }
    EXPECT_FALSE(AnyPlayLeft(replay)) << rows;
    return ScoreWithoutTimer(tally, replay.gblCardsOnBoard);
}

class SolverAgainstBruteForce : public ::testing::TestWithParam<int> {};

TEST_P(SolverAgainstBruteForce, FindsTheSamePlaysAndTheSameBestScore) {
    std::mt19937_64 random(static_cast<std::uint64_t>(GetParam()));
    WorkerPool pool(3);
    for (int board = 0; board < 10; ++board) {
        const std::string rows = RandomReducedBoard(random);
        const Board laid = BoardFromText(rows);

        std::set<std::set<CardId>> found;
        for (const Judgement& play : FindEveryPlay(laid)) {
            found.insert(CardsOf(play));
        }
        EXPECT_EQ(found, EveryAcceptedSet(laid)) << rows;

        Exhaustive memo;
        const std::int32_t best = BestByBruteForce(laid, GameTally{}, memo);
        const SolverResult result = Solve(laid);
        EXPECT_TRUE(result.proven) << rows;
        EXPECT_EQ(result.bestScore, best) << rows;
        EXPECT_EQ(ScoreOfLine(laid, result.line, rows), best) << rows;

        // The exact search alone, with nothing to beat, finds the best line itself.
        const ExactAnswer exact =
            SearchExactly(laid, GameTally{}, {.scoreToBeat = -1, .maxPositions = 0}, nullptr);
        EXPECT_TRUE(exact.exhausted) << rows;
        ASSERT_TRUE(exact.line.has_value()) << rows;
        EXPECT_EQ(exact.score, best) << rows;
        EXPECT_EQ(ScoreOfLine(laid, *exact.line, rows), best) << rows;

        // The beam's line is a real game, worth what it says and never more than the best.
        const BeamAnswer beam = SearchBeam(laid, GameTally{}, 50, BeamRanking{}, pool, nullptr);
        EXPECT_LE(beam.score, best) << rows;
        EXPECT_EQ(ScoreOfLine(laid, beam.line, rows), beam.score) << rows;
    }
}

// Range leaves out its end, so seeds 1 to 8 run with ten boards each, 80 in all.
INSTANTIATE_TEST_SUITE_P(Seeds, SolverAgainstBruteForce, ::testing::Range(1, 9));

// ---------------------------------------------------------------------------

TEST(Solver, OnAFullDealWithLittleTimeItIsNeverWorseThanTheMostPointsLine) {
    for (DealNumber number : {1u, 2u, 3u}) {
        Board board;
        DealNumberedBoard(board, number);
        Board mostPointsBoard = board;
        GameTally mostPoints;
        while (AnyPlayLeft(mostPointsBoard)) {
            const std::vector<Judgement> plays = PlaysInSolverOrder(mostPointsBoard);
            ASSERT_FALSE(plays.empty());
            ApplyPlay(mostPointsBoard, mostPoints, plays.front());
        }
        const SolverResult result =
            SolveBoard(board, GameTally{}, {.beamWidth = 20, .positions = 300});
        EXPECT_FALSE(result.proven);
        EXPECT_GE(result.bestScore, ScoreWithoutTimer(mostPoints, mostPointsBoard.gblCardsOnBoard))
            << number;
        EXPECT_EQ(result.winnable, result.won ? Winnable::Yes : Winnable::Unknown);
    }
}

std::vector<std::set<CardId>> CardsOfLine(const SolverResult& result) {
    std::vector<std::set<CardId>> line;
    for (const Judgement& play : result.line) {
        line.push_back(CardsOf(play));
    }
    return line;
}

constexpr int kThreadCounts[] = {1, 3, 5, 15};

// The budget is work, not time: the same deal gives the same line on every run, on
// any number of threads, however busy the machine.
TEST(Solver, TheSameDealGivesTheSameLineOnAnyNumberOfThreads) {
    for (DealNumber number : {7u, 8u}) {
        Board board;
        DealNumberedBoard(board, number);
        const SolverLimits alone{.beamWidth = 100, .positions = 40'000, .threads = 1};
        const SolverResult first = SolveBoard(board, GameTally{}, alone);
        for (int threads : kThreadCounts) {
            SolverLimits limits = alone;
            limits.threads = threads;
            const SolverResult again = SolveBoard(board, GameTally{}, limits);
            EXPECT_EQ(CardsOfLine(again), CardsOfLine(first)) << number << " " << threads;
            EXPECT_EQ(again.bestScore, first.bestScore) << number << " " << threads;
            EXPECT_EQ(again.positions, first.positions) << number << " " << threads;
            EXPECT_EQ(again.proven, first.proven) << number << " " << threads;
        }
        EXPECT_EQ(ScoreOfLine(board, first.line, "deal"), first.bestScore) << number;
    }
}

struct ProvenEndgame {
    DealNumber deal;
    int cards;  // the greedy line is played until no more than these are left
    int beamWidth;
};

// Endgames the exact search proves over many rounds, deal 8's the longest: what
// its tasks search to the end is handed from round to round by the hundred
// thousand, so an order of threads showing anywhere in it would change the count.
// With no beam, the exact search starts from the greedy line and finds every
// better line itself, past what earlier rounds handed on.
const ProvenEndgame kProvenEndgames[] = {
    {11, 28, SolverLimits{}.beamWidth}, {8, 30, 1000}, {8, 30, 0}, {2, 28, 0}};

class SolverProvenEndgame : public ::testing::TestWithParam<ProvenEndgame> {};

// An endgame of few cards is proven, and the proof is the same on any number of
// threads; a depth-first search from the endgame alone, with nothing handed to it,
// finds no better line.
TEST_P(SolverProvenEndgame, IsProvenTheSameOnAnyNumberOfThreads) {
    const ProvenEndgame& endgame = GetParam();
    Board board;
    DealNumberedBoard(board, endgame.deal);
    GameTally tally;
    while (board.gblCardsOnBoard > endgame.cards && AnyPlayLeft(board)) {
        ApplyPlay(board, tally, PlaysInSolverOrder(board).front());
    }
    const SolverResult first =
        SolveBoard(board, tally, {.beamWidth = endgame.beamWidth, .threads = kThreadCounts[0]});
    ASSERT_TRUE(first.proven);
    for (int threads : std::span(kThreadCounts).subspan(1)) {
        const SolverResult again =
            SolveBoard(board, tally, {.beamWidth = endgame.beamWidth, .threads = threads});
        EXPECT_EQ(CardsOfLine(again), CardsOfLine(first)) << threads;
        EXPECT_EQ(again.bestScore, first.bestScore) << threads;
        EXPECT_EQ(again.positions, first.positions) << threads;
        EXPECT_TRUE(again.proven) << threads;
    }
    const ExactAnswer lone = SearchExactly(
        board, tally, {.scoreToBeat = first.bestScore - 1, .maxPositions = 0}, nullptr);
    EXPECT_TRUE(lone.exhausted);
    EXPECT_EQ(lone.score, first.bestScore);
}

INSTANTIATE_TEST_SUITE_P(GreedyLinePlayedDown, SolverProvenEndgame,
                         ::testing::ValuesIn(kProvenEndgames),
                         [](const ::testing::TestParamInfo<ProvenEndgame>& info) {
                             return "Deal" + std::to_string(info.param.deal) + "To" +
                                    std::to_string(info.param.cards) + "Cards" +
                                    (info.param.beamWidth > 0 ? "AfterTheBeam" : "WithNoBeam");
                         });

TEST(Solver, ACancelledSearchStopsAndSaysSo) {
    Board board;
    DealNumberedBoard(board, 5);
    std::atomic<bool> cancel{true};
    const SolverResult before = SolveBoard(board, GameTally{}, kPlenty, &cancel);
    EXPECT_TRUE(before.cancelled);
    EXPECT_FALSE(before.proven);
    EXPECT_EQ(before.positions, 0u);

    cancel = false;
    SolverResult during;
    std::thread worker([&] { during = SolveBoard(board, GameTally{}, kPlenty, &cancel); });
    while (true) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        cancel = true;
        break;
    }
    worker.join();
    EXPECT_TRUE(during.cancelled);
    EXPECT_FALSE(during.proven);
}

TEST(Solver, AGameAlreadyOverIsWorthWhatItHas) {
    const Board board = BoardFromText("3C 9D");
    GameTally tally;
    tally.gblGameScore = 1200;
    tally.gblHandCount[static_cast<int>(HandKind::OnePair)] = 1;
    const SolverResult result = SolveBoard(board, tally, kPlenty);
    EXPECT_TRUE(result.line.empty());
    EXPECT_TRUE(result.proven);
    EXPECT_EQ(result.bestScore, 1200 + 250 + 54 * 50 + 1200);
    EXPECT_EQ(result.winnable, Winnable::Yes);
}

TEST(Solver, TheScoreOfALostGameIsItsHandsAndOfAWonGameItsFinalScoreWithoutTheTimer) {
    GameTally tally;
    tally.gblGameScore = 975;
    tally.gblElapsedSeconds = 10;
    EXPECT_EQ(ScoreWithoutTimer(tally, 20), 975);
    tally.gblGameScore = 1000;
    tally.gblHandCount[static_cast<int>(HandKind::TwoPairs)] = 8;
    EXPECT_EQ(ScoreWithoutTimer(tally, 20), 1000 + 250 + 36 * 50);
    EXPECT_EQ(ScoreWithoutTimer(tally, 0), 1000 + 250 + 56 * 50 + 2000);
}

}  // namespace
}  // namespace zandrel

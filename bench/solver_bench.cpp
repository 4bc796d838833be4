// The solver on whole numbered deals at the budget Analyse Deal uses, on every
// processor: the mean best score, the share of deals proven, the time a deal
// takes; how its best line compares with the simulator's touching-sets greedy
// player on the same deals (it must never be worse); and whether each deal's
// endgame is proven within the same budget.
//
// A deal's endgame of 32 cards or fewer is where its own best line, found at the
// default budget, first leaves no more than 32 cards on the board: the board and
// tally there, solved afresh at the default budget. A line that ends with more
// cards left has no endgame. Its proof is the one a player in the analysis would
// see, late in a game played well.
//
//   solver_bench --benchmark_filter=Deals/200   the figures for deals 1..200
// The counters carry the figures: mean_best, proven, s_per_deal, endgames_proven,
// endgame_positions (the mean an endgame's solver looked at), ...
// bench/solver-before-after.sh sets them beside the solver of an earlier commit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/deal.h"
#include "rules/apply_play.h"
#include "rules/exact_search.h"
#include "rules/solver.h"
#include "touching_greedy_player.h"

namespace zandrel {
namespace {

constexpr int kEndgameCards = 32;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SolveNumberedDeals(benchmark::State& state) {
    const auto deals = static_cast<DealNumber>(state.range(0));
    for (auto _ : state) {
        std::vector<double> seconds;
        std::vector<double> endgameSeconds;
        int proven = 0;
        int won = 0;
        int touchingGreedyWon = 0;
        int neverWorse = 0;
        int endgames = 0;
        int endgamesProven = 0;
        double endgamePositions = 0;
        double bestTotal = 0;
        double touchingGreedyTotal = 0;
        for (DealNumber number = 1; number <= deals; ++number) {
            Board board;
            DealNumberedBoard(board, number);
            const auto start = std::chrono::steady_clock::now();
            const SolverResult result = SolveBoard(board, GameTally{}, SolverLimits{});
            seconds.push_back(SecondsSince(start));
            const sim::TouchingGreedyGame touchingGreedy = sim::PlayTouchingSetsGreedily(board);
            const std::int32_t touchingGreedyScore =
                ScoreWithoutTimer(touchingGreedy.tally, touchingGreedy.cardsLeft);
            proven += result.proven;
            won += result.won;
            touchingGreedyWon += touchingGreedy.tally.gblGameScore >= ScoringConstants::gblEntryFee;
            neverWorse += result.bestScore >= touchingGreedyScore;
            bestTotal += result.bestScore;
            touchingGreedyTotal += touchingGreedyScore;

            Board endgame = board;
            GameTally tally;
            for (const Judgement& play : result.line) {
                if (endgame.gblCardsOnBoard <= kEndgameCards) {
                    break;
                }
                ApplyPlay(endgame, tally, play);
            }
            if (endgame.gblCardsOnBoard <= kEndgameCards) {
                const auto endgameStart = std::chrono::steady_clock::now();
                endgames += 1;
                const SolverResult proof = SolveBoard(endgame, tally, SolverLimits{});
                endgamesProven += proof.proven;
                endgamePositions += static_cast<double>(proof.positions);
                endgameSeconds.push_back(SecondsSince(endgameStart));
            }
        }
        std::sort(seconds.begin(), seconds.end());
        std::sort(endgameSeconds.begin(), endgameSeconds.end());
        const double n = static_cast<double>(deals);
        double totalSeconds = 0;
        for (double s : seconds) {
            totalSeconds += s;
        }
        state.counters["s_per_deal"] = totalSeconds / n;
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["worst_s"] = seconds.back();
        state.counters["proven"] = proven / n;
        state.counters["won"] = won;
        state.counters["touching_greedy_won"] = touchingGreedyWon;
        state.counters["never_worse"] = neverWorse;
        state.counters["mean_best"] = bestTotal / n;
        state.counters["mean_touching_greedy"] = touchingGreedyTotal / n;
        state.counters["endgames"] = endgames;
        state.counters["endgames_proven"] = endgamesProven;
        if (!endgameSeconds.empty()) {
            state.counters["endgame_positions"] = endgamePositions / endgames;
            state.counters["endgame_worst_s"] = endgameSeconds.back();
        }
    }
}
BENCHMARK(BM_SolveNumberedDeals)
    ->Name("Deals")
    ->Arg(10)
    ->Arg(200)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// One deal, many times, on one thread: how fast the exact search walks positions.
void BM_PositionsPerSecond(benchmark::State& state) {
    Board board;
    DealNumberedBoard(board, 1);
    std::uint64_t positions = 0;
    for (auto _ : state) {
        const ExactAnswer answer =
            SearchExactly(board, GameTally{}, {.scoreToBeat = 0, .maxPositions = 20'000}, nullptr);
        positions += answer.positions;
        benchmark::DoNotOptimize(answer.score);
    }
    state.counters["positions_per_s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PositionsPerSecond)->Unit(benchmark::kMillisecond);

// The whole solver on one deal at the default budget, by number of threads: what
// the pool gains (the line is the same on each).
void BM_SolveOnThreads(benchmark::State& state) {
    Board board;
    DealNumberedBoard(board, 2);
    SolverLimits limits;
    limits.threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SolveBoard(board, GameTally{}, limits).bestScore);
    }
}
BENCHMARK(BM_SolveOnThreads)
    ->Arg(1)
    ->Arg(4)
    ->Arg(8)
    ->Arg(15)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace zandrel

// The solver on whole numbered deals, one core: how long a deal takes (the budget
// is 2 s, so a deal not proven within it takes the whole budget), how many of the
// deals end proven exact within the budget, and how its best line compares with
// the simulator's greedy player on the same deals (it must never be worse).
//
//   solver_bench --benchmark_filter=Deals/1000   the figures for deals 1..1000
// The counters carry the figures: median_s, worst_s, exact, never_worse, won, ...

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/deal.h"
#include "greedy_player.h"
#include "rules/solver.h"

namespace zandrel {
namespace {

constexpr SolverLimits kTwoSeconds{std::chrono::milliseconds(2000), 0};

void BM_SolveNumberedDeals(benchmark::State& state) {
    const auto deals = static_cast<DealNumber>(state.range(0));
    for (auto _ : state) {
        std::vector<double> seconds;
        int exact = 0;
        int won = 0;
        int greedyWon = 0;
        int neverWorse = 0;
        double gain = 0;
        double bestTotal = 0;
        double greedyTotal = 0;
        for (DealNumber number = 1; number <= deals; ++number) {
            Board board;
            DealNumberedBoard(board, number);
            const auto start = std::chrono::steady_clock::now();
            const SolverResult result = SolveBoard(board, GameTally{}, kTwoSeconds);
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            const sim::GreedyGame greedy = sim::PlayGreedily(board);
            const std::int32_t greedyScore = ScoreWithoutTimer(greedy.tally, greedy.cardsLeft);
            exact += result.exact;
            won += result.won;
            greedyWon += greedy.tally.gblGameScore >= ScoringConstants::gblEntryFee;
            neverWorse += result.bestScore >= greedyScore;
            gain += result.bestScore - greedyScore;
            bestTotal += result.bestScore;
            greedyTotal += greedyScore;
        }
        std::sort(seconds.begin(), seconds.end());
        const double n = static_cast<double>(deals);
        state.counters["median_s"] = seconds[seconds.size() / 2];
        state.counters["worst_s"] = seconds.back();
        state.counters["exact"] = exact;
        state.counters["won"] = won;
        state.counters["greedy_won"] = greedyWon;
        state.counters["never_worse"] = neverWorse;
        state.counters["mean_best"] = bestTotal / n;
        state.counters["mean_greedy"] = greedyTotal / n;
        state.counters["mean_gain"] = gain / n;
    }
}
BENCHMARK(BM_SolveNumberedDeals)
    ->Name("Deals")
    ->Arg(10)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

// One deal, many times: how fast the search walks positions.
void BM_PositionsPerSecond(benchmark::State& state) {
    Board board;
    DealNumberedBoard(board, 1);
    std::uint64_t positions = 0;
    for (auto _ : state) {
        const SolverResult result =
            SolveBoard(board, GameTally{}, {std::chrono::milliseconds(60'000), 20'000});
        positions += result.positions;
        benchmark::DoNotOptimize(result.bestScore);
    }
    state.counters["positions_per_s"] =
        benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PositionsPerSecond)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel

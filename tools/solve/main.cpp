// zandrel-solve: the solver's best line for each numbered deal, at the budget
// Analyse Deal uses, one line a deal and the mean best score at the end.
//   zandrel-solve [--first F] [--deals N] [--threads T]

#include <cstdio>
#include <string_view>
#include <vector>

#include "board/deal.h"
#include "rules/solver.h"
#include "solve_options.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<zandrel::solve::SolveOptions> options =
        zandrel::solve::ReadSolveOptions(arguments);
    if (!options) {
        std::fputs(zandrel::solve::kUsage.data(), stderr);
        return 2;
    }
    zandrel::SolverLimits limits;
    limits.threads = options->threads;
    double total = 0;
    for (zandrel::DealNumber number = options->first; number < options->first + options->deals;
         ++number) {
        zandrel::Board board;
        zandrel::DealNumberedBoard(board, number);
        const zandrel::SolverResult result =
            zandrel::SolveBoard(board, zandrel::GameTally{}, limits);
        total += result.bestScore;
        std::printf("deal %u best %d proven %s won %s positions %llu\n", number, result.bestScore,
                    result.proven ? "yes" : "no", result.won ? "yes" : "no",
                    static_cast<unsigned long long>(result.positions));
        std::fflush(stdout);
    }
    std::printf("mean best: %.0f\n", total / options->deals);
    return 0;
}

// zandrel-deal-odds: how many numbered deals can be won. Each deal is handed to
// the solver, which stops at its first won line; a deal it cannot win is counted
// as lost only when that was proven, otherwise as undecided.
//   zandrel-deal-odds [--first F] [--deals N] [--positions P]

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "board/deal.h"
#include "rules/solver.h"
#include "whole_number.h"

using zandrel::tools::ReadWholeNumber;

int main(int argc, char** argv) {
    zandrel::DealNumber first = 1;
    zandrel::DealNumber deals = 10000;
    std::uint64_t positions = zandrel::SolverLimits{}.positions;
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 >= argc) {
            std::fprintf(stderr,
                         "usage: zandrel-deal-odds [--first F] [--deals N] [--positions P]\n");
            return 2;
        }
        const std::string_view name = argv[i];
        const std::string_view value = argv[i + 1];
        const bool read =
            (name == "--first" && ReadWholeNumber(value, first) && first >= 1) ||
            (name == "--deals" && ReadWholeNumber(value, deals) && deals >= 1) ||
            (name == "--positions" && ReadWholeNumber(value, positions) && positions > 0);
        if (!read ||
            first + static_cast<unsigned long long>(deals) - 1 > zandrel::kLastDealNumber) {
            std::fprintf(stderr,
                         "usage: zandrel-deal-odds [--first F] [--deals N] [--positions P]\n");
            return 2;
        }
    }

    zandrel::SolverLimits limits;
    limits.positions = positions;
    limits.stopWhenWon = true;
    long wins = 0;
    long losses = 0;
    long undecided = 0;
    long wonByMostPointsLine = 0;
    for (zandrel::DealNumber number = first; number < first + deals; ++number) {
        zandrel::Board board;
        zandrel::DealNumberedBoard(board, number);
        const zandrel::SolverResult result =
            zandrel::SolveBoard(board, zandrel::GameTally{}, limits);
        switch (result.winnable) {
            case zandrel::Winnable::Yes:
                wins += 1;
                break;
            case zandrel::Winnable::No:
                losses += 1;
                break;
            case zandrel::Winnable::Unknown:
                undecided += 1;
                std::printf("undecided: deal %u\n", number);
                break;
        }
        // The most-points line is the solver's first; a win found on it took no looking.
        wonByMostPointsLine += result.won && result.positions <= result.line.size() + 1;
    }
    std::printf("deals: %u\n", deals);
    std::printf("can be won: %ld (%.2f%%)\n", wins, 100.0 * wins / deals);
    std::printf("cannot be won: %ld (%.2f%%)\n", losses, 100.0 * losses / deals);
    std::printf("undecided within %llu positions: %ld (%.2f%%)\n",
                static_cast<unsigned long long>(positions), undecided, 100.0 * undecided / deals);
    std::printf("won on the most-points line: %ld (%.2f%%)\n", wonByMostPointsLine,
                100.0 * wonByMostPointsLine / deals);
    return 0;
}

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "board/deal.h"

namespace zandrel::solve {

struct SolveOptions {
    DealNumber first = 1;
    DealNumber deals = 1;
    int threads = 0;  // one per processor
};

inline constexpr std::string_view kUsage =
    "usage: zandrel-solve [--first F] [--deals N] [--threads T]\n"
    "  Prints the solver's best line for deals F to F+N-1 (default: deal 1 alone)\n"
    "  at the budget Analyse Deal uses, on T threads (default: one per processor):\n"
    "    deal N best S proven yes|no won yes|no positions P\n"
    "  and at the end the mean best score.\n";

// The options from the arguments after the program's name; none when any is unknown,
// lacks its value, is not a whole number in range, or names a deal past the last.
std::optional<SolveOptions> ReadSolveOptions(std::span<const std::string_view> arguments);

}  // namespace zandrel::solve

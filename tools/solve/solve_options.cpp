/*
 * Reads the arguments as pairs of a name and a value over the defaults; the first bad pair ends
 * the reading with no result.
 */
#include "solve_options.h"

#include "whole_number.h"

using zandrel::tools::ReadWholeNumber;

namespace zandrel::solve {

std::optional<SolveOptions> ReadSolveOptions(std::span<const std::string_view> arguments) {
    SolveOptions options;
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 >= arguments.size()) {
            return std::nullopt;
        }
        const std::string_view name = arguments[i];
        const std::string_view value = arguments[i + 1];
        const bool read =
            (name == "--first" && ReadWholeNumber(value, options.first) &&
             options.first >= kFirstDealNumber) ||
            (name == "--deals" && ReadWholeNumber(value, options.deals) && options.deals >= 1) ||
            (name == "--threads" && ReadWholeNumber(value, options.threads) &&
             options.threads >= 1 && options.threads <= 1024);
        if (!read) {
            return std::nullopt;
        }
    }
    // Checked after the loop, as the two options may come in either order. The sum is widened so
    // that it does not wrap; first 5 with 3 deals ends at 7.
    if (options.first + static_cast<unsigned long long>(options.deals) - 1 > kLastDealNumber) {
        return std::nullopt;
    }
    return options;
}

}  // namespace zandrel::solve

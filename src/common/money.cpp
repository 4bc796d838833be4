/*
 * Writes the digits of the amount's magnitude, copies them with the shared separator between
 * groups of three, and puts the sign before the dollar mark.
 */
#include "common/money.h"

#include <cstdlib>
#include <utility>

namespace zandrel {
namespace {

std::string groupSeparator = ",";

}  // namespace

void SetMoneyGroupSeparator(std::string separator) {
    groupSeparator = std::move(separator);
}

std::string FormatMoney(long long amount) {
    const bool negative = amount < 0;
    // Work on the magnitude as unsigned so the lowest value does not overflow.
    unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(amount)
                                            : static_cast<unsigned long long>(amount);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    const int length = static_cast<int>(digits.size());
    for (int i = 0; i < length; ++i) {
        // Groups count from the right: 1250 has length 4, so at i = 1 three digits are left and
        // the separator goes in.
        if (i > 0 && (length - i) % 3 == 0) {
            grouped += groupSeparator;
        }
        grouped += digits[i];
    }
    return (negative ? "-$" : "$") + grouped;
}

}  // namespace zandrel

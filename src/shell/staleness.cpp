#include "shell/staleness.h"

#include <chrono>
#include <cstdlib>

#include "common/translation.h"

namespace zandrel {

namespace {

std::chrono::sys_days DayNumber(CivilDate date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

}  // namespace

int DaysBetween(CivilDate from, CivilDate to) {
    return std::abs(static_cast<int>((DayNumber(to) - DayNumber(from)).count()));
}

std::string FormatThousands(long long n, const std::string& separator) {
    if (n == 0) {
        return {};
    }
    const bool negative = n < 0;
    // Through unsigned arithmetic, so the most negative number has its digits too.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += separator;
        }
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

std::optional<MessageRequest> StalenessQuestion(const ProgramIdentity& program,
                                                const StalenessFacts& facts) {
    const int days = DaysBetween(facts.programFileDate, facts.today);
    if (days < kStaleAfterDays) {
        return std::nullopt;
    }
    // The count chooses the plural form of "days"; the figure itself keeps its thousands grouped.
    //: %1 is the program's name, %2 its version number, %3 the date it was built, %4 how many
    //: days ago that was (always 181 or more). Carriage returns break the lines.
    return Question(
        WithArguments(
            Translate("zandrel::Staleness",
                      "NOTE: %1 version %2 was compiled on %3 and, therefore, is %4 days old.\r\r"
                      "Would you like to check for a more recent version now?",
                      nullptr, days),
            {program.productName, program.versionText, facts.shortDate,
             FormatThousands(days, facts.thousandsSeparator)}),
        Translate("zandrel::Staleness", "Version Check"));
}

}  // namespace zandrel

#include "shell/staleness.h"

#include <chrono>
#include <cstdlib>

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
    MessageRequest question;
    question.text = "NOTE: " + program.productName + " version " + program.versionText +
                    " was compiled on " + facts.shortDate + " and, therefore, is " +
                    FormatThousands(days, facts.thousandsSeparator) + " days old." + "\r\r" +
                    "Would you like to check for a more recent version now?";
    question.title = "Version Check";
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNo;
    question.defaultButton = MessageAnswer::Yes;
    return question;
}

}  // namespace zandrel

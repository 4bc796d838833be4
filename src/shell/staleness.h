#pragma once

#include <optional>
#include <string>

#include "common/effects.h"
#include "shell/update_site.h"

namespace zandrel {

// A day on the calendar of the computer's own time zone.
struct CivilDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
};

// Whole calendar days from one date to the other, whichever comes first.
int DaysBetween(CivilDate from, CivilDate to);

// A program this many days older (or younger) than today offers a look for updates.
inline constexpr int kStaleAfterDays = 181;

// A whole number with `separator` between groups of three digits and no leading
// zero: 0 gives nothing at all, 1234 gives "1,234" with ",".
std::string FormatThousands(long long n, const std::string& separator);

// What the offer needs to know about the program file and the computer's locale.
struct StalenessFacts {
    CivilDate programFileDate;
    CivilDate today;
    std::string shortDate;  // the program file's date as the locale writes it short
    std::string thousandsSeparator;
};

// The start-up question "NOTE: ... days old." when the program file is old
// enough to be worth a check; nothing otherwise.
std::optional<MessageRequest> StalenessQuestion(const ProgramIdentity& program,
                                                const StalenessFacts& facts);

}  // namespace zandrel

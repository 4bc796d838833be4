#pragma once

#include <chrono>

#include "shell/staleness.h"

namespace zandrel::testing {

// The calendar date `days` after `date` (before it, for a negative count).
inline CivilDate DaysAfter(CivilDate date, int days) {
    using namespace std::chrono;
    const year_month_day moved{
        sys_days{year_month_day{year{date.year}, month{static_cast<unsigned>(date.month)},
                                day{static_cast<unsigned>(date.day)}}} +
        std::chrono::days{days}};
    return {static_cast<int>(moved.year()), static_cast<int>(static_cast<unsigned>(moved.month())),
            static_cast<int>(static_cast<unsigned>(moved.day()))};
}

}  // namespace zandrel::testing

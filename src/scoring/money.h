#pragma once

#include <string>

namespace zandrel {

// Every dollar amount on every window: "$1,250", "$0", "-$1,000".
std::string FormatMoney(long long amount);

}  // namespace zandrel

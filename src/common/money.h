#pragma once

#include <string>

namespace zandrel {

// Every dollar amount on every window: "$1,250", "$0", "-$1,000", its digits grouped as the
// player's language groups them ("$1.250" in German).
std::string FormatMoney(long long amount);

// How the player's language groups digits; a comma until the language is known.
void SetMoneyGroupSeparator(std::string separator);

}  // namespace zandrel

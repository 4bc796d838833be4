#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// One row of the player list from a deciphered record, all of it in the roster's
// single-byte set: the name padded to 25
// characters, a TAB, the bankroll as money padded by the length of the stored
// bankroll field, a TAB, and the average score as money, so that a fixed-pitch
// font lines the columns up.
std::string FormatPlayerEntry(std::string_view plainRecord);

// The row as a fixed-pitch list shows it: each TAB replaced by the blanks that
// reach the next multiple of `tabWidth` characters.
std::string ExpandTabs(std::string_view entry, std::size_t tabWidth);

// The name at the head of a list row: the text before its first TAB, without
// the blanks around it.
std::string EntryName(std::string_view entry);

// The money text of a list row: between its first and second TAB, trimmed.
std::string EntryBankrollText(std::string_view entry);

// The average score of a list row: after its second TAB, trimmed.
std::string EntryAverageText(std::string_view entry);

}  // namespace zandrel

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "players/player_record.h"

namespace zandrel {

// Ends every field of a roster record.
inline constexpr char RecordSeparator = '\x06';

inline constexpr std::int32_t NewPlayerBankroll = 1000;
inline constexpr std::size_t kMaxPlayerNameLength = 23;

// A name the roster can hold and give back unchanged: 1 to 23 characters of the
// single-byte set that a player can type, with no blank at either end.
bool IsValidPlayerName(std::string_view name);

// The six fields in file order, each followed by the separator:
// "Ann\x06" "1000\x06" "True\x06" "True\x06" "0\x06" "True\x06".
std::string FormatPlainRecord(const PlayerRecord& player);

// Overwrites the fields of `player` that the record carries; a field whose
// separator is missing keeps the value it had.
void ReadPlainRecord(std::string_view plain, PlayerRecord& player);

// The name a record is known by: its first field, or empty when the record has
// no separator at all (such a line never matches a player).
std::string RecordName(std::string_view plain);

// Whether a deciphered record holds a player as the roster writes one: a valid
// name (see IsValidPlayerName), then a bankroll written the way the roster
// writes numbers (plain decimal, "-" when negative, no blank, no leading zero,
// within 32 bits). A damaged record fails this however its fields would read, so
// it is never taken for another player or for the same one with other money.
// The later fields are read as ever: a damaged one cannot change who it is.
bool HoldsSoundPlayer(std::string_view plain);

// How many leading characters of a record hold its name and bankroll, with
// their separators; 0 when either separator is missing.
std::size_t PlayerFieldsLength(std::string_view plain);

// Whether a field is a 32-bit number exactly as the roster writes one.
bool IsWrittenNumber(std::string_view field);

// The leading number of a stored field ("  -250xyz" -> -250), to the nearest whole
// number; 0 when the field has no leading number, empty when it does not fit 32 bits.
std::optional<std::int32_t> ReadLeadingNumber(std::string_view field);

}  // namespace zandrel

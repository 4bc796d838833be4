/*
 * Turns a player into a line of plain text and back, and judges whether such text can be trusted
 * to name a player. Writing ends each field with a separator; reading splits on it and is lenient,
 * taking what number it can from a field. The soundness check is strict instead: it wants a valid
 * name and a bankroll that reads and writes back identically. Field order is shared by the writer,
 * the reader and the checks, so it must change in all of them together.
 */
#include "players/plain_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "common/windows1252.h"

namespace zandrel {

namespace {

constexpr int kFieldCount = 6;

std::string BooleanText(bool value) {
    return value ? "True" : "False";
}

// Field k (0-based) for every k whose separator is present, in order.
std::array<std::optional<std::string_view>, kFieldCount> SplitFields(std::string_view plain) {
    std::array<std::optional<std::string_view>, kFieldCount> fields{};
    std::size_t start = 0;
    for (int k = 0; k < kFieldCount; ++k) {
        const std::size_t end = plain.find(RecordSeparator, start);
        if (end == std::string_view::npos) {
            // Text after the last separator is not a field, so a record cut short loses its
            // partial last value.
            break;
        }
        fields[k] = plain.substr(start, end - start);
        start = end + 1;
    }
    return fields;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

bool IsValidPlayerName(std::string_view name) {
    if (name.empty() || name.size() > kMaxPlayerNameLength || name.front() == ' ' ||
        name.back() == ' ') {
        return false;
    }
    for (char c : name) {
        if (!IsStorableNameByte(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

std::string FormatPlainRecord(const PlayerRecord& player) {
    std::string plain;
    for (const std::string& field :
         {player.gblPlayerName, std::to_string(player.gblBankroll), BooleanText(player.gblSoundOn),
          BooleanText(player.gblShowInstructions), std::to_string(player.gblGamesPlayed),
          BooleanText(player.gblHandPopups)}) {
        plain += field;
        plain += RecordSeparator;
    }
    return plain;
}

void ReadPlainRecord(std::string_view plain, PlayerRecord& player) {
    const auto fields = SplitFields(plain);
    if (fields[0]) {
        player.gblPlayerName = std::string(*fields[0]);
    }
    if (fields[1]) {
        // A bankroll beyond 32 bits becomes 0, as does one without digits.
        player.gblBankroll = ReadLeadingNumber(*fields[1]).value_or(0);
    }
    if (fields[2]) {
        // Only the exact text "True" turns a preference on; a damaged value such as "Tru" turns it
        // off.
        player.gblSoundOn = *fields[2] == "True";
    }
    if (fields[3]) {
        player.gblShowInstructions = *fields[3] == "True";
    }
    if (fields[4]) {
        player.gblGamesPlayed = ReadLeadingNumber(*fields[4]).value_or(0);
    }
    if (fields[5]) {
        player.gblHandPopups = *fields[5] == "True";
    }
}

std::string RecordName(std::string_view plain) {
    const std::size_t end = plain.find(RecordSeparator);
    return end == std::string_view::npos ? std::string() : std::string(plain.substr(0, end));
}

bool HoldsSoundPlayer(std::string_view plain) {
    const auto fields = SplitFields(plain);
    // The presence tests come first because the fields are dereferenced after them.
    return fields[0] && fields[1] && IsValidPlayerName(*fields[0]) && IsWrittenNumber(*fields[1]);
}

std::size_t PlayerFieldsLength(std::string_view plain) {
    const std::size_t first = plain.find(RecordSeparator);
    const std::size_t second =
        first == std::string_view::npos ? first : plain.find(RecordSeparator, first + 1);
    // For "Ann", 1000 and their separators, the second separator is at index 8, so the length is
    // 9.
    return second == std::string_view::npos ? 0 : second + 1;
}

bool IsWrittenNumber(std::string_view field) {
    std::int32_t value = 0;
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // Writing the value back rejects what from_chars accepts, such as "007" or "-0"; the stop test
    // rejects "12x".
    return error == std::errc() && stop == end && std::to_string(value) == field;
}

std::optional<std::int32_t> ReadLeadingNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    const bool negative = i < field.size() && field[i] == '-';
    if (negative) {
        ++i;
    }
    // Whole digits and an optional fraction, read wide enough that no stored text
    // can overflow before the range check below.
    double value = 0;
    bool anyDigit = false;
    for (; i < field.size() && IsDigit(field[i]); ++i) {
        value = value * 10 + (field[i] - '0');
        anyDigit = true;
    }
    if (i < field.size() && field[i] == '.') {
        double scale = 0.1;
        for (++i; i < field.size() && IsDigit(field[i]); ++i) {
            value += (field[i] - '0') * scale;
            scale /= 10;
            anyDigit = true;
        }
    }
    if (!anyDigit) {
        return 0;
    }
    // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double rounded = std::nearbyint(negative ? -value : value);
    // The range is tested before the cast, since converting an out-of-range double to an integer
    // is undefined.
    if (rounded < std::numeric_limits<std::int32_t>::min() ||
        rounded > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace zandrel

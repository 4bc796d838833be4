#include "players/player_entry.h"

#include <algorithm>
#include <iterator>

#include "common/money.h"
#include "common/text_lines.h"
#include "common/windows1252.h"
#include "players/plain_record.h"
#include "players/player_status.h"

namespace zandrel {

namespace {

constexpr std::size_t kNameColumnWidth = 25;
constexpr std::size_t kBankrollColumnWidth = 10;

std::string Padding(std::size_t used, std::size_t width) {
    return std::string(used < width ? width - used : 0, ' ');
}

// The stored bankroll text as the file holds it; the padding is measured on it.
std::string_view StoredBankrollField(std::string_view plainRecord) {
    const std::size_t first = plainRecord.find(RecordSeparator);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t second = plainRecord.find(RecordSeparator, first + 1);
    if (second == std::string_view::npos) {
        return {};
    }
    return plainRecord.substr(first + 1, second - first - 1);
}

std::string_view Column(std::string_view entry, int index) {
    for (int i = 0; i < index; ++i) {
        const std::size_t tab = entry.find('\t');
        if (tab == std::string_view::npos) {
            return {};
        }
        entry.remove_prefix(tab + 1);
    }
    return TrimBlanks(entry.substr(0, entry.find('\t')));
}

// The row keeps the roster's single-byte set throughout, so its dollar amounts are turned into it
// too: a language may group their digits with a character beyond ASCII (French a no-break
// space). A separator the set lacks is left out.
std::string SingleByteMoney(long long amount) {
    const std::string money = FormatMoney(amount);
    std::string bytes;
    if (Utf8ToWindows1252(money, bytes)) {
        return bytes;
    }
    bytes.clear();
    std::copy_if(money.begin(), money.end(), std::back_inserter(bytes),
                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return bytes;
}

}  // namespace

std::string FormatPlayerEntry(std::string_view plainRecord) {
    PlayerRecord stored;
    ReadPlainRecord(plainRecord, stored);
    const std::string_view bankrollField = StoredBankrollField(plainRecord);
    const std::string& name = stored.gblPlayerName;
    return name + Padding(name.size(), kNameColumnWidth) + '\t' +
           SingleByteMoney(stored.gblBankroll) +
           Padding(bankrollField.size(), kBankrollColumnWidth) + '\t' +
           SingleByteMoney(AverageScore(stored));
}

std::string ExpandTabs(std::string_view entry, std::size_t tabWidth) {
    std::string shown;
    for (char c : entry) {
        if (c == '\t') {
            shown.append(tabWidth - shown.size() % tabWidth, ' ');
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string EntryName(std::string_view entry) {
    return std::string(Column(entry, 0));
}

std::string EntryBankrollText(std::string_view entry) {
    return std::string(Column(entry, 1));
}

std::string EntryAverageText(std::string_view entry) {
    return std::string(Column(entry, 2));
}

}  // namespace zandrel

#include "players/player_entry.h"

#include "players/plain_record.h"
#include "players/text_lines.h"
#include "scoring/money.h"
#include "scoring/player_money.h"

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

}  // namespace

std::string FormatPlayerEntry(std::string_view plainRecord) {
    PlayerRecord stored;
    ReadPlainRecord(plainRecord, stored);
    const std::string_view bankrollField = StoredBankrollField(plainRecord);
    const std::string& name = stored.gblPlayerName;
    return name + Padding(name.size(), kNameColumnWidth) + '\t' + FormatMoney(stored.gblBankroll) +
           Padding(bankrollField.size(), kBankrollColumnWidth) + '\t' +
           FormatMoney(AverageScore(stored));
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

}  // namespace zandrel

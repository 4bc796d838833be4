/*
 * Turns the rows of a top ten list into the text the window shows and picks the row to highlight.
 * HighlightedTopTenRow relies on ListedTopTenRows, so one nameless row anywhere is enough to
 * highlight nothing.
 */
#include "scoring/top_ten_rows.h"

#include "common/money.h"

namespace zandrel {

namespace {
constexpr std::size_t kNameAndDotsWidth = 29;
}  // namespace

std::string TopTenNameText(const std::string& name) {
    // The lengths are unsigned, so the comparison comes first: for a longer name the subtraction
    // would wrap to a huge count. The seven characters of "*******" get 22 dots.
    const std::size_t dots = name.size() < kNameAndDotsWidth ? kNameAndDotsWidth - name.size() : 0;
    return " " + name + std::string(dots, '.');
}

std::string TopTenScoreText(std::int32_t score) {
    return " " + FormatMoney(score) + " ";
}

std::string TopTenRankText(int row) {
    return std::to_string(row + 1) + ". ";
}

int ListedTopTenRows(const TopTenList& list) {
    int rows = 0;
    while (rows < kTopTenRows && !list.gblTopTen[rows].name.empty()) {
        ++rows;
    }
    return rows;
}

std::optional<int> HighlightedTopTenRow(const TopTenList& list, const TopTenViewer& viewer) {
    if (ListedTopTenRows(list) < kTopTenRows) {
        return std::nullopt;
    }
    int highlighted = 0;
    if (!viewer.gblGameInProgress) {
        for (int row = 0; row < kTopTenRows; ++row) {
            const TopTenEntry& entry = list.gblTopTen[row];
            if (entry.name == viewer.gblPlayerName && entry.score == viewer.gblGameScore) {
                highlighted = row;
            }
        }
    }
    return highlighted;
}

}  // namespace zandrel

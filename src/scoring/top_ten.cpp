/*
 * Keeps the high scores as a text file of twenty lines, a name and then its score for each row,
 * and moves them between that file and a TopTenList. LoadTopTen leaves its outcome in `loaded`,
 * which SaveTopTen and EntersTopTen consult before they act. A finished game's score goes through
 * EnterTopTen, which changes the list in memory only; SaveTopTen then has to be called to put it
 * on disk.
 */
#include "scoring/top_ten.h"

#include <utility>

#include "common/durable_file.h"
#include "common/rounding.h"
#include "common/text_lines.h"
#include "players/folders.h"
#include "players/plain_record.h"

namespace zandrel {

namespace {

constexpr const char* kTopTenFileName = "topten.dat";
constexpr const char* kTemporaryFileName = "topten.tmp";
constexpr const char* kDefaultName = "*******";
constexpr std::string_view kLineEnding = "\r\n";

// A line break inside a name would shift every row after it.
std::string SingleLine(std::string name) {
    for (char& c : name) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    return name;
}

FileResult WriteTopTenFile(const std::string& dataFolder, const std::string& content,
                           DiskCalls& disk) {
    return ReplaceFileDurably(TopTenFile(dataFolder),
                              std::filesystem::path(dataFolder) / kTemporaryFileName, content,
                              disk);
}

// Halves go to the even neighbour: a gap of 1 gives 0.5 and so 0, which ends the loop in
// SortTopTen. Rounding 0.5 up would hold the gap at 1 for ever.
int HalvedGap(int gap) {
    return static_cast<int>(RoundHalfEven(gap / 2.0));
}

}  // namespace

std::filesystem::path TopTenFile(const std::string& dataFolder) {
    // A file found under another case is the one returned, so a save replaces it and leaves no
    // second file beside it.
    return FindFileIgnoringCase(dataFolder, kTopTenFileName)
        .value_or(std::filesystem::path(dataFolder) / kTopTenFileName);
}

TopTenList DefaultTopTen() {
    TopTenList list;
    for (int row = 0; row < kTopTenRows; ++row) {
        list.gblTopTen[row] = {kDefaultName, 7500 - 500 * row};
    }
    return list;
}

FileResult WriteDefaultTopTen(const std::string& dataFolder, DiskCalls& disk) {
    std::string content;
    for (const TopTenEntry& entry : DefaultTopTen().gblTopTen) {
        content += entry.name;
        content += kLineEnding;
        content += std::to_string(entry.score);
        content += kLineEnding;
    }
    return WriteTopTenFile(dataFolder, content, disk);
}

FileResult LoadTopTen(const std::string& dataFolder, TopTenList& list, DiskCalls& disk) {
    std::string content;
    if (FileResult read = ReadFileBytes(TopTenFile(dataFolder), content, disk); !read) {
        list.loaded = read;
        return read;
    }
    // Clearing first leaves unsupplied rows empty and drops the failure of an earlier load.
    list = TopTenList();
    // No byte-order mark is skipped here: a name may begin with the same three
    // bytes ("\xEF\xBB\xBF" in the single-byte set).
    LineCursor lines(content);
    TextLine line;
    for (TopTenEntry& entry : list.gblTopTen) {
        if (!lines.Next(line)) {
            break;
        }
        entry.name = std::string(line.text);
        if (!lines.Next(line)) {
            break;
        }
        entry.score = ReadLeadingNumber(TrimBlanks(line.text)).value_or(0);
    }
    return {};
}

FileResult SaveTopTen(const std::string& dataFolder, const TopTenList& list, DiskCalls& disk) {
    if (!list.loaded) {
        return list.loaded;
    }
    std::string content;
    for (const TopTenEntry& entry : list.gblTopTen) {
        content += SingleLine(entry.name);
        content += kLineEnding;
        // The blank before the digits is where a minus sign stands.
        if (entry.score >= 0) {
            content += ' ';
        }
        content += std::to_string(entry.score);
        content += ' ';
        content += kLineEnding;
    }
    return WriteTopTenFile(dataFolder, content, disk);
}

// A shell sort: from a last index of 9 the gaps run 4, 2, 1, and a row moves up by the gap until
// the one it meets scores strictly higher. Equal scores swap too, but j falls at each step, so the
// walk still ends.
void SortTopTen(TopTenList& list) {
    auto& rows = list.gblTopTen;
    const int last = kTopTenRows - 1;
    int gap = HalvedGap(last);
    while (gap > 0) {
        for (int i = gap; i <= last; ++i) {
            for (int j = i - gap; j >= 0; j -= gap) {
                if (rows[j].score > rows[j + gap].score) {
                    break;
                }
                std::swap(rows[j], rows[j + gap]);
            }
        }
        gap = HalvedGap(gap);
    }
}

bool EntersTopTen(const TopTenList& list, std::int32_t score) {
    // The last row is the lowest only in a sorted list, so the rows must be sorted before this is
    // asked.
    return list.loaded && list.gblTopTen[kTopTenRows - 1].score < score;
}

bool EnterTopTen(TopTenList& list, const std::string& name, std::int32_t score) {
    if (!EntersTopTen(list, score)) {
        return false;
    }
    list.gblTopTen[kTopTenRows - 1] = {name, score};
    SortTopTen(list);
    return true;
}

}  // namespace zandrel

// The top-ten file topten.dat as anyone could have edited it. Reading, sorting,
// entering a score and saving never crash; the sorted list is best first and
// holds the same rows; a list saved and read again is the same list, and saving
// it again writes the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "common/durable_file.h"
#include "fuzz_check.h"
#include "scoring/top_ten.h"
#include "scratch_folder.h"

namespace {

using namespace zandrel;

std::string Bytes(const std::filesystem::path& file) {
    std::string content;
    return ReadFileBytes(file, content) ? content : "<missing>";
}

std::vector<std::pair<std::int32_t, std::string>> Rows(const TopTenList& list) {
    std::vector<std::pair<std::int32_t, std::string>> rows;
    for (const TopTenEntry& entry : list.gblTopTen) {
        rows.emplace_back(entry.score, entry.name);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void CheckBestFirst(const TopTenList& list) {
    for (int row = 1; row < kTopTenRows; ++row) {
        FUZZ_CHECK(list.gblTopTen[row - 1].score >= list.gblTopTen[row].score,
                   "the sorted list is best first");
    }
}

// A name is one line of the file: a line break inside it could never be read back.
std::string AsOneLine(std::string name) {
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::Scratch().slashed();
    const std::filesystem::path file = TopTenFile(folder);
    if (!ReplaceFileDurably(file, folder + "input.tmp",
                            std::string(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }

    TopTenList list;
    FUZZ_CHECK(LoadTopTen(folder, list), "a readable file loads");
    for (const TopTenEntry& entry : list.gblTopTen) {
        FUZZ_CHECK(entry.name.find('\n') == std::string::npos, "a name is one line");
    }
    const auto loaded = Rows(list);
    SortTopTen(list);
    CheckBestFirst(list);
    FUZZ_CHECK(Rows(list) == loaded, "sorting keeps every row");

    // A score from the input's first bytes tries to enter the list.
    std::int32_t score = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 4); ++i) {
        score = static_cast<std::int32_t>(static_cast<std::uint32_t>(score) << 8 | data[i]);
    }
    const std::int32_t tenth = list.gblTopTen[kTopTenRows - 1].score;
    const bool entered = EnterTopTen(list, "Fuzz", score);
    FUZZ_CHECK(entered == (tenth < score), "a score enters exactly when it beats the tenth");
    CheckBestFirst(list);

    FUZZ_CHECK(SaveTopTen(folder, list), "the list saves");
    const std::string saved = Bytes(file);
    TopTenList again;
    FUZZ_CHECK(LoadTopTen(folder, again), "a saved list loads");
    for (int row = 0; row < kTopTenRows; ++row) {
        FUZZ_CHECK(again.gblTopTen[row].score == list.gblTopTen[row].score,
                   "a saved score reads back the same");
        FUZZ_CHECK(again.gblTopTen[row].name == AsOneLine(list.gblTopTen[row].name),
                   "a saved name reads back the same");
    }
    FUZZ_CHECK(SaveTopTen(folder, again), "the list saves again");
    FUZZ_CHECK(Bytes(file) == saved, "saving what was read back writes the same bytes");
    return 0;
}

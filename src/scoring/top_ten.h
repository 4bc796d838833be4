#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "players/file_result.h"

namespace zandrel {

inline constexpr int kTopTenRows = 10;

struct TopTenEntry {
    std::string name;  // single-byte set, as the roster keeps names
    std::int32_t score = 0;
};

// The ten best final scores of all players, row 0 the best. A row with an empty
// name was not supplied by the file.
struct TopTenList {
    std::array<TopTenEntry, kTopTenRows> gblTopTen{};
};

// The file "topten.dat" in the data folder, whatever the case of its name
// ("TopTen.dat" is the same file).
std::filesystem::path TopTenFile(const std::string& dataFolder);

// Ten rows of "*******", from 7500 down to 3000. The list in memory is untouched.
FileResult WriteDefaultTopTen(const std::string& dataFolder);

// Reads the name line and the score line of each row in turn. Rows the file does
// not supply are left empty; a score is its leading number (0 when there is
// none). When the file cannot be read, or is refused as damaged, the list stays
// as it was.
FileResult LoadTopTen(const std::string& dataFolder, TopTenList& list);

// Writes the 20 lines of the list, each score with a blank on either side.
FileResult SaveTopTen(const std::string& dataFolder, const TopTenList& list);

// Highest score first. Rows trade places unless the earlier score is strictly
// higher, so two equal scores swap at every sort.
void SortTopTen(TopTenList& list);

// Only a final score strictly above the tenth row's enters; an equal one does not.
bool EntersTopTen(const TopTenList& list, std::int32_t score);

// A final score strictly above the tenth takes its row and the list is sorted.
bool EnterTopTen(TopTenList& list, const std::string& name, std::int32_t score);

}  // namespace zandrel

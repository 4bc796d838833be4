#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "common/disk_calls.h"
#include "common/file_result.h"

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
    // How the list's last load from its file went. While it failed, nobody knows
    // the file's rows: no score enters the list and the file is never written
    // over, so a list that could not be read is never replaced by a worse one.
    FileResult loaded;
};

// The file "topten.dat" in the data folder, whatever the case of its name
// ("TopTen.dat" is the same file).
std::filesystem::path TopTenFile(const std::string& dataFolder);

// Ten rows of "*******", from 7500 down to 3000.
TopTenList DefaultTopTen();

// The rows of DefaultTopTen, written with bare digits. The list in memory is untouched.
FileResult WriteDefaultTopTen(const std::string& dataFolder, DiskCalls& disk = SystemDiskCalls());

// Reads the name line and the score line of each row in turn. Rows the file does
// not supply are left empty; a score is its leading number (0 when there is
// none). When the file cannot be read, or is refused as damaged, the rows stay
// as they were and `loaded` says why.
FileResult LoadTopTen(const std::string& dataFolder, TopTenList& list,
                      DiskCalls& disk = SystemDiskCalls());

// Writes the 20 lines of the list, each score with a blank on either side; a
// list whose file could not be read is refused with the reason, the file untouched.
FileResult SaveTopTen(const std::string& dataFolder, const TopTenList& list,
                      DiskCalls& disk = SystemDiskCalls());

// Highest score first. Rows trade places unless the earlier score is strictly
// higher, so two equal scores swap at every sort.
void SortTopTen(TopTenList& list);

// Only a final score strictly above the tenth row's enters; an equal one does
// not, nor any score while the list's file could not be read.
bool EntersTopTen(const TopTenList& list, std::int32_t score);

// A final score strictly above the tenth takes its row and the list is sorted.
bool EnterTopTen(TopTenList& list, const std::string& name, std::int32_t score);

}  // namespace zandrel

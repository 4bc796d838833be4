/*
 * Feeds 500 generated top-ten files through load, sort, save and load again. Each seed builds one
 * file from RandomLine, which has to load whatever it holds; the sorted list must run from high to
 * low, and the saved copy must give back the same rows. The list and file are made anew for each
 * seed, so no round depends on the one before.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "players/temp_folder.h"
#include "scoring/top_ten.h"

namespace zandrel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// Lines a damaged or hand-edited top-ten file might hold.
std::string RandomLine(std::mt19937& rng) {
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    // The random bytes may include line breaks, so one call can add several lines to the file and
    // shift which lines are taken as names and which as scores.
    switch (pick(0, 4)) {
        case 0:
            return std::string(static_cast<std::size_t>(pick(0, 3)), ' ') +
                   std::to_string(pick(-100000, 100000)) +
                   std::string(static_cast<std::size_t>(pick(0, 3)), ' ');
        case 1:
            return std::string(static_cast<std::size_t>(pick(0, 30)), 'W');
        case 2:
            return std::string(static_cast<std::size_t>(pick(0, 5)), '9');  // may overflow
        case 3: {
            std::string bytes(static_cast<std::size_t>(pick(0, 60)), '\0');
            for (char& c : bytes) {
                c = static_cast<char>(pick(0, 255));
            }
            return bytes;
        }
        default:
            return "";
    }
}

TEST(TopTenFuzzTest, GeneratedFilesReadSortAndSaveBackWithoutHarm) {
    TempFolder folder;
    const std::string data = folder.slashed();
    // The seed is printed with most failures, so a bad file can be made again by running that seed
    // alone. This holds for one standard library, since the distributions may differ between them.
    for (unsigned seed = 1; seed <= 500; ++seed) {
        std::mt19937 rng(seed);
        std::string file;
        const int lines = std::uniform_int_distribution<int>(0, 30)(rng);
        for (int i = 0; i < lines; ++i) {
            file += RandomLine(rng);
            file += rng() % 3 == 0 ? "\n" : "\r\n";
        }
        WriteBytes(folder / "topten.dat", file);

        TopTenList list;
        ASSERT_TRUE(LoadTopTen(data, list)) << seed;
        // Loading keeps the order of the file, so the check below needs this sort first.
        SortTopTen(list);
        for (int row = 1; row < kTopTenRows; ++row) {
            ASSERT_GE(list.gblTopTen[row - 1].score, list.gblTopTen[row].score) << seed;
        }
        // Whatever it read, what it writes reads back the same (line breaks in a
        // name excepted, which never survive a line-based file).
        ASSERT_TRUE(SaveTopTen(data, list));
        TopTenList again;
        ASSERT_TRUE(LoadTopTen(data, again));
        for (int row = 0; row < kTopTenRows; ++row) {
            ASSERT_EQ(again.gblTopTen[row].score, list.gblTopTen[row].score) << seed;
            // Only the name is let off for a carriage return. Its score was compared just above,
            // so such a name still may not push later rows out of step.
            if (list.gblTopTen[row].name.find('\r') == std::string::npos) {
                ASSERT_EQ(again.gblTopTen[row].name, list.gblTopTen[row].name) << seed;
            }
        }
    }
}

}  // namespace
}  // namespace zandrel

/*
 * Checks that a data folder yields its first start just once, and that the marker left there is
 * not taken for a data file.
 */
#include "shell/first_start.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "players/folders.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::TempFolder;

TEST(ClaimFirstStart, TrueOnlyTheFirstTime) {
    TempFolder data;
    EXPECT_TRUE(ClaimFirstStart(data.slashed()));
    EXPECT_FALSE(ClaimFirstStart(data.slashed()));
    EXPECT_FALSE(ClaimFirstStart(data.slashed()));
}

// The claim needs a folder that can keep the marker: empty, relative and missing paths all give
// false.
TEST(ClaimFirstStart, NeverWithoutAPlaceToRememberIt) {
    TempFolder data;
    EXPECT_FALSE(ClaimFirstStart(""));
    EXPECT_FALSE(ClaimFirstStart("relative/folder/"));
    EXPECT_FALSE(ClaimFirstStart((data / "missing").string() + "/"));
}

TEST(ClaimFirstStart, MarkerDoesNotStopTheMoveOfOldDataFiles) {
    TempFolder data;
    ASSERT_TRUE(ClaimFirstStart(data.slashed()));
    EXPECT_FALSE(HoldsDataFiles(data.path()));
}

}  // namespace
}  // namespace zandrel

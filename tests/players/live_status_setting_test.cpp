/*
 * Checks that the live status stays on unless its file says otherwise, and that a saved choice is
 * read back from disk. Each test gets an empty folder, saves or plants the setting file in it and
 * asks ReadLiveStatusSetting for the result.
 */
#include "players/live_status_setting.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace zandrel {
namespace {

class LiveStatusSettingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zandrel-live-status-" +
                  std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The name repeats whenever the seed and the test name do, so a run that ended before
        // TearDown may have left files here that would change the result.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(LiveStatusSettingTest, OnUntilTurnedOffAndKeptAcrossRuns) {
    EXPECT_TRUE(ReadLiveStatusSetting(folder));
    ASSERT_TRUE(SaveLiveStatusSetting(folder, false));
    EXPECT_FALSE(ReadLiveStatusSetting(folder));
    ASSERT_TRUE(SaveLiveStatusSetting(folder, true));
    EXPECT_TRUE(ReadLiveStatusSetting(folder));
    EXPECT_FALSE(std::filesystem::exists(folder / (std::string(kLiveStatusFile) + ".tmp")));
}

// Anything but the word it writes leaves the status on: a damaged file never
// takes away what a player did not turn off.
TEST_F(LiveStatusSettingTest, AnyOtherContentLeavesItOn) {
    for (const char* content : {"", "of", "OFF\n", "off\n\n", "yes"}) {
        std::ofstream(folder / kLiveStatusFile, std::ios::binary) << content;
        EXPECT_TRUE(ReadLiveStatusSetting(folder)) << content;
    }
    std::filesystem::remove(folder / kLiveStatusFile);
    // A folder under the setting's name cannot be read as a file, and that counts as on too.
    std::filesystem::create_directory(folder / kLiveStatusFile);
    EXPECT_TRUE(ReadLiveStatusSetting(folder));
}

}  // namespace
}  // namespace zandrel

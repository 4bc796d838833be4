/*
 * Checks that one deck lock at a time holds a given path, and that a path where no lock file can
 * be created still counts as success.
 */
#include "board/card_library/deck_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zandrel {
namespace {

std::string LockPath() {
    return (std::filesystem::temp_directory_path() /
            ("zandrel-lock-test-" +
             std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
        .string();
}

TEST(DeckLock, SecondHolderIsRefusedUntilTheFirstLetsGo) {
    const std::string path = LockPath();
    auto first = std::make_unique<DeckLock>();
    ASSERT_EQ(first->InitializeDeck({path}), 1);
    DeckLock second;
    EXPECT_EQ(second.InitializeDeck({path}), 0);
    // Destroying the holder is what frees the path; the refused object then retries, so a 0 must
    // leave it reusable.
    first.reset();
    EXPECT_EQ(second.InitializeDeck({path}), 1);
    std::filesystem::remove(path);
}

TEST(DeckLock, AnUnwritableLockPlaceDoesNotStopTheGame) {
    DeckLock lock;
    // The parent folder is missing, yet the result is 1: 0 is kept for a path another lock holds.
    EXPECT_EQ(lock.InitializeDeck({"/nonexistent-folder/zandrel.lock"}), 1);
}

}  // namespace
}  // namespace zandrel

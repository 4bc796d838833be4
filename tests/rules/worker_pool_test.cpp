#include "rules/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace zandrel {
namespace {

class WorkerPoolSizes : public ::testing::TestWithParam<int> {};

// Every item of every batch is done exactly once, and ForEach returns only when
// all are done, however many threads share them.
TEST_P(WorkerPoolSizes, DoesEveryItemOnceBeforeReturning) {
    WorkerPool pool(GetParam());
    EXPECT_EQ(pool.Threads(), GetParam());
    for (std::size_t count : {0u, 1u, 7u, 1000u}) {
        std::vector<std::atomic<int>> done(count);
        pool.ForEach(count, [&](std::size_t i) { done[i].fetch_add(1); });
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(done[i].load(), 1) << count << " items, item " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, WorkerPoolSizes, ::testing::Values(1, 2, 8));

TEST(WorkerPool, OneThreadWorksOnTheCallersOwn) {
    WorkerPool pool(1);
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    pool.ForEach(
        50, [&](std::size_t) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);
}

}  // namespace
}  // namespace zandrel

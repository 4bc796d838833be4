#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zandrel {

// A fixed set of threads that share out the items of one batch of work at a time.
// The caller's thread works too, so a pool of one thread runs everything on it.
// Which thread does an item is left to chance: work that must come out the same
// each time writes each item's answer to a place of its own.
class WorkerPool {
  public:
    // 0 for one thread per processor.
    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int Threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Calls work(i) for every i below count, on any of the threads, and returns
    // when all are done.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& work);

  private:
    void WorkerLoop();
    // Takes items of the current batch until none is left.
    void TakeItems(std::unique_lock<std::mutex>& lock);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable batchReady_;
    std::condition_variable batchDone_;
    const std::function<void(std::size_t)>* work_ = nullptr;
    std::size_t count_ = 0;
    std::size_t next_ = 0;
    std::size_t finished_ = 0;
    std::size_t batch_ = 0;
    bool closing_ = false;
};

}  // namespace zandrel

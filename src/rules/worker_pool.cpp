/*
 * Runs one batch of numbered items at a time across the workers and the calling thread. ForEach
 * publishes the batch under the mutex and wakes the workers, then everyone draws indexes from
 * next_ until they run out. The lock is released only while an item runs.
 */
#include "rules/worker_pool.h"

#include <algorithm>

namespace zandrel {

WorkerPool::WorkerPool(int threads) {
    if (threads <= 0) {
        threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    // Starts at 1 because the thread calling ForEach is the remaining one.
    for (int i = 1; i < threads; ++i) {
        workers_.emplace_back([this] { WorkerLoop(); });
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    batchReady_.notify_all();
    for (std::thread& worker : workers_) {
        worker.join();
    }
}

void WorkerPool::ForEach(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) {
        return;
    }
    std::unique_lock lock(mutex_);
    work_ = &work;
    count_ = count;
    next_ = 0;
    finished_ = 0;
    batch_ += 1;
    batchReady_.notify_all();
    TakeItems(lock);
    // Items taken by workers may still be running when next_ reaches count_, and they use the
    // caller's function, so finished_ decides.
    batchDone_.wait(lock, [this] { return finished_ == count_; });
    work_ = nullptr;
}

void WorkerPool::TakeItems(std::unique_lock<std::mutex>& lock) {
    while (work_ != nullptr && next_ < count_) {
        const std::size_t item = next_++;
        const std::function<void(std::size_t)>& work = *work_;
        lock.unlock();
        work(item);
        lock.lock();
        finished_ += 1;
        if (finished_ == count_) {
            batchDone_.notify_all();
        }
    }
}

void WorkerPool::WorkerLoop() {
    std::unique_lock lock(mutex_);
    std::size_t seen = 0;
    while (true) {
        // Comparing batch numbers lets a worker that was busy during the notify still notice the
        // new batch.
        batchReady_.wait(lock, [&] { return closing_ || batch_ != seen; });
        if (closing_) {
            return;
        }
        seen = batch_;
        TakeItems(lock);
    }
}

}  // namespace zandrel

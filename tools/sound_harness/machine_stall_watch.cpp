/*
 * Measures how long processors were kept from running a thread that was due. The constructor
 * starts one thread per processor; each sleeps a tick at a time and folds its lateness into one
 * shared maximum under the mutex, which Longest() reads at any time. The destructor raises a flag
 * that the threads check between ticks, then joins them.
 */
#include "machine_stall_watch.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace zandrel::harness {

MachineStallWatch::MachineStallWatch() {
    // hardware_concurrency() may give 0 when the count is unknown; one watcher still runs then.
    const int processors = std::max(1u, std::thread::hardware_concurrency());
    for (int processor = 0; processor < processors; ++processor) {
        watchers_.emplace_back([this, processor] { Watch(processor); });
    }
}

MachineStallWatch::~MachineStallWatch() {
    stopping_ = true;
    for (std::thread& watcher : watchers_) {
        watcher.join();
    }
}

MachineStallWatch::Milliseconds MachineStallWatch::Longest() const {
    const std::lock_guard lock(mutex_);
    return longest_;
}

void MachineStallWatch::Watch(int processor) {
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    pthread_setaffinity_np(pthread_self(), sizeof only, &only);
    // Above anything the program under test runs, so that only the machine can stop it.
    sched_param priority{};
    priority.sched_priority = sched_get_priority_max(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);

    using Clock = std::chrono::steady_clock;
    constexpr auto kTick = std::chrono::milliseconds(1);
    auto last = Clock::now();
    while (!stopping_) {
        std::this_thread::sleep_for(kTick);
        const auto now = Clock::now();
        // Woken 41 ms after the last tick, with 1 ms asked for, a watcher counts 40 ms.
        const auto late = now - last - kTick;
        last = now;
        const std::lock_guard lock(mutex_);
        longest_ = std::max(longest_, Milliseconds(late));
    }
}

}  // namespace zandrel::harness

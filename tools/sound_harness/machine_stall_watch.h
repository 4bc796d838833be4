#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace zandrel::harness {

// Watches for the machine itself standing still: on a virtual machine a processor can be
// taken away for tens of milliseconds, and every thread on it, at whatever priority,
// stops with it. A sound stream starves in such a stop however it is fed, so a test
// that listens needs to know whether one came. One watcher per processor, each tied to
// its processor at a real-time priority where the system grants one, wakes every
// millisecond and notes how much later than asked it woke.
class MachineStallWatch {
  public:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    MachineStallWatch();
    ~MachineStallWatch();
    MachineStallWatch(const MachineStallWatch&) = delete;
    MachineStallWatch& operator=(const MachineStallWatch&) = delete;

    // The longest stop seen so far.
    Milliseconds Longest() const;

  private:
    void Watch(int processor);

    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    Milliseconds longest_{0};
    std::vector<std::thread> watchers_;
};

}  // namespace zandrel::harness

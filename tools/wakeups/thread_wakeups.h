#pragma once

#include <map>
#include <string>

namespace zandrel::bench {

// How many times each thread of this process has gone to sleep and been woken
// (the kernel's voluntary context switches), by thread id.
struct ThreadCount {
    std::string name;
    long wakeups = 0;
};
using ThreadWakeups = std::map<int, ThreadCount>;

ThreadWakeups ReadThreadWakeups();

// Prints, for each thread, how often it woke between `before` and `after`, per second
// over `seconds`, and the whole process's rate.
void PrintWakeupRates(const char* phase, const ThreadWakeups& before, const ThreadWakeups& after,
                      double seconds);

}  // namespace zandrel::bench

/*
 * Takes snapshots of the kernel's counts under /proc/self/task and prints the difference between
 * two, so a caller reads once before and once after the stretch it measures.
 */
#include "thread_wakeups.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zandrel::bench {
namespace {

std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

long VoluntarySwitches(const std::filesystem::path& status) {
    std::ifstream in(status);
    std::string line;
    while (std::getline(in, line)) {
        // Matches at the start of the line alone, so nonvoluntary_ctxt_switches is passed over.
        if (line.rfind("voluntary_ctxt_switches:", 0) == 0) {
            std::istringstream fields(line.substr(line.find(':') + 1));
            long count = 0;
            fields >> count;
            return count;
        }
    }
    return 0;
}

}  // namespace

ThreadWakeups ReadThreadWakeups() {
    ThreadWakeups threads;
    // With an error code, a folder that cannot be opened gives an empty map, not an exception.
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        const int id = std::stoi(task.path().filename().string());
        threads[id] = {FirstLine(task.path() / "comm"), VoluntarySwitches(task.path() / "status")};
    }
    return threads;
}

void PrintWakeupRates(const char* phase, const ThreadWakeups& before, const ThreadWakeups& after,
                      double seconds) {
    long total = 0;
    std::printf("%s, %.0f s:\n", phase, seconds);
    for (const auto& [id, thread] : after) {
        // A thread missing from the first snapshot counts from 0; one that ended before the second
        // drops out of the total. From 120 to 180 in 60 s prints 60 and 1.00.
        const auto earlier = before.find(id);
        const long woke = thread.wakeups - (earlier == before.end() ? 0 : earlier->second.wakeups);
        total += woke;
        std::printf("  %-16s %6ld wake-ups  %6.2f a second\n", thread.name.c_str(), woke,
                    woke / seconds);
    }
    std::printf("  %-16s %6ld wake-ups  %6.2f a second\n", "whole process", total, total / seconds);
}

}  // namespace zandrel::bench

#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <fstream>
#include <functional>
#include <thread>

namespace zandrel::testing {

// How a piece of work run in a child process ended.
enum class ChildEnd { Passed, Failed, Crashed, Hung };

inline const char* Describe(ChildEnd end) {
    switch (end) {
        case ChildEnd::Passed:
            return "passed";
        case ChildEnd::Failed:
            return "failed";
        case ChildEnd::Crashed:
            return "crashed (out of memory?)";
        case ChildEnd::Hung:
            return "hung";
    }
    return "?";
}

// The address space the process holds now, in bytes.
inline std::size_t AddressSpaceInUse() {
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

#if defined(__SANITIZE_ADDRESS__)
#define ZANDREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZANDREL_ADDRESS_SANITIZER 1
#endif
#endif

// AddressSanitizer keeps freed memory in quarantine (256 MiB by default) and maps
// its heap in large regions, so a sanitized child needs room beyond what the
// work itself uses; the plain build keeps the tight bound that measures it.
#ifdef ZANDREL_ADDRESS_SANITIZER
constexpr std::size_t kSanitizerAllowance = std::size_t{1} << 30;
#else
constexpr std::size_t kSanitizerAllowance = 0;
#endif

// Runs `work` in a child that may grow by at most `extraBytes` of memory and is
// killed after `watchdog`: a read that blocks or swells shows as Hung or
// Crashed instead of stopping the test run. The child passes when `work` is true.
inline ChildEnd RunBounded(const std::function<bool()>& work, std::size_t extraBytes,
                           std::chrono::seconds watchdog) {
    const pid_t child = fork();
    if (child == 0) {
        const rlim_t bound = AddressSpaceInUse() + extraBytes + kSanitizerAllowance;
        const rlimit limit{bound, bound};
        setrlimit(RLIMIT_AS, &limit);
        _exit(work() ? 0 : 1);
    }
    const auto deadline = std::chrono::steady_clock::now() + watchdog;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return ChildEnd::Hung;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status)) {
        return ChildEnd::Crashed;
    }
    return WEXITSTATUS(status) == 0 ? ChildEnd::Passed : ChildEnd::Failed;
}

}  // namespace zandrel::testing

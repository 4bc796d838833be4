#include "shell/qt/realtime_audio.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>

namespace zandrel {
namespace {

// Low among real-time threads: above every ordinary program, below the sound server's own
// threads and the system's.
constexpr int kLevelAboveLowest = 4;

}  // namespace

bool AskForRealtimeScheduling() {
    sched_param level{};
    level.sched_priority = std::min(sched_get_priority_min(SCHED_RR) + kLevelAboveLowest,
                                    sched_get_priority_max(SCHED_RR));
    // A program the game starts (the updater, a browser) is not run in real time.
    return pthread_setschedparam(pthread_self(), SCHED_RR | SCHED_RESET_ON_FORK, &level) == 0;
}

}  // namespace zandrel

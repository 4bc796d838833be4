#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/qt/sound_output.h"
#include "shell/sound_mixer.h"

namespace zandrel {
namespace {

// Whether this account may run a thread in real time at all.
bool RealtimeAllowed() {
    rlimit limit{};
    return getrlimit(RLIMIT_RTPRIO, &limit) == 0 && (limit.rlim_cur > 0 || geteuid() == 0);
}

// The scheduling policy of the thread of this process called `name`, or -1.
int PolicyOfThread(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm == name) {
            return sched_getscheduler(std::stoi(task.path().filename().string()));
        }
    }
    return -1;
}

TEST(RealtimeAudioTest, TheAudioThreadRunsAheadOfOrdinaryProgramsWhereTheAccountMay) {
    SoundMixer mixer;
    SoundOutput output(mixer, {44100, 1});
    output.WaitUntilSettled(std::chrono::seconds(2));
    const int policy = PolicyOfThread("sound output");
    ASSERT_NE(policy, -1) << "no audio thread";
    if (!RealtimeAllowed()) {
        EXPECT_EQ(policy, SCHED_OTHER);
        GTEST_SKIP() << "this account may not use real-time scheduling";
    }
    EXPECT_EQ(policy & ~SCHED_RESET_ON_FORK, SCHED_RR);
    EXPECT_NE(policy & SCHED_RESET_ON_FORK, 0) << "a program the game starts would inherit it";
}

}  // namespace
}  // namespace zandrel

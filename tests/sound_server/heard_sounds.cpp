/*
 * Checks a recording of the server's output against the sounds asked for, and repeats a listening
 * session whose failure a machine stall may explain. ExpectEverySoundHeard cuts the samples into
 * bursts at their onsets, pairs burst k with request k, and judges each pair by likeness and
 * delay. ListenThroughMachineStalls runs such a session with its test results held back, then
 * either drops them and starts again or passes the failures on. The fixture keeps one server for
 * the suites built on it and skips their tests when it could not start.
 */
#include "heard_sounds.h"

#include <gtest/gtest-spi.h>

#include <QCoreApplication>
#include <cstdio>

#include "burst_analysis.h"
#include "machine_stall_watch.h"

namespace zandrel::testing {
namespace {

double Milliseconds(harness::Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Sound and recording agree sample for sample when nothing was lost: anything below
// this is another sound, or one broken off or garbled on its way.
constexpr double kSameSound = 0.9;
// A sound cannot be heard before it is asked for; the recording's clock is only known
// to within the length of the blocks it arrives in.
constexpr auto kClockSlack = std::chrono::milliseconds(5);
// The engine keeps some 20 ms queued on the server: a stop longer than this may empty it.
constexpr auto kStarvingStall = std::chrono::milliseconds(15);
constexpr int kRuns = 3;

// Fatal and non-fatal failures both count; successes and skips do not.
bool AnyFailed(const ::testing::TestPartResultArray& results) {
    for (int i = 0; i < results.size(); ++i) {
        if (results.GetTestPartResult(i).failed()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void SoundServerTest::SetUpTestSuite() {
    // The server outlives a suite, so a later suite finds it here and reuses it. One that failed
    // to start is kept too: it is not tried again, and SetUp asks it for the reason.
    if (!server_) {
        server_ = std::make_unique<harness::PrivatePulseServer>();
        if (server_->Started()) {
            server_->UseInThisProcess();
        }
    }
}

void SoundServerTest::SetUp() {
    if (!server_->Started()) {
        GTEST_SKIP() << "No private PulseAudio server could start on this machine, so no sound "
                        "can be heard here: "
                     << server_->Problem();
    }
}

QString SoundServerTest::SoundsFolder() {
    return QCoreApplication::applicationDirPath();
}

void ExpectEverySoundHeard(const harness::Recording& recording,
                           const std::vector<AskedSound>& asked, const SoundLibrary& sounds,
                           std::chrono::milliseconds lateness) {
    const std::vector<float>& samples = recording.samples;
    const std::vector<std::size_t> onsets = harness::FindOnsets(samples, recording.sampleRate);
    // Only the printed times count from here; the checks use the difference between two clock
    // times.
    const auto origin = asked.empty() ? recording.start : asked.front().at;

    std::string heard = "heard at (ms):";
    for (const std::size_t onset : onsets) {
        heard +=
            " " + std::to_string(static_cast<int>(Milliseconds(recording.TimeOf(onset) - origin)));
    }
    // The loop below indexes onsets by request, so the counts must agree first. With nothing asked
    // for, only a recording without onsets passes.
    ASSERT_EQ(onsets.size(), asked.size()) << heard;

    std::printf("%-14s %9s %9s %8s %8s\n", "sound", "asked", "heard", "delay", "likeness");
    for (std::size_t k = 0; k < asked.size(); ++k) {
        const auto sound = sounds.Find(asked[k].fileName);
        ASSERT_NE(sound, nullptr) << asked[k].fileName;
        // Onsets at 1000 and 5000 in 9000 samples give both sounds 4000 samples to be found in.
        const std::size_t until = k + 1 < onsets.size() ? onsets[k + 1] : samples.size();
        const harness::Match match = harness::Locate(samples, onsets[k], *sound, until - onsets[k]);
        const auto delay = recording.TimeOf(match.start) - asked[k].at;
        std::printf("%-14s %9.1f %9.1f %8.1f %8.3f\n", asked[k].fileName.c_str(),
                    Milliseconds(asked[k].at - origin),
                    Milliseconds(recording.TimeOf(match.start) - origin), Milliseconds(delay),
                    match.likeness);
        EXPECT_GT(match.likeness, kSameSound) << "sound " << k << ", " << asked[k].fileName;
        // A delay of -3 ms passes as clock error; -8 ms fails.
        EXPECT_GE(delay, -kClockSlack) << "sound " << k << ", " << asked[k].fileName;
        EXPECT_LE(delay, lateness) << "sound " << k << ", " << asked[k].fileName;
    }
}

void ListenThroughMachineStalls(const std::function<void()>& listen) {
    for (int run = 1;; ++run) {
        ::testing::TestPartResultArray results;
        const harness::MachineStallWatch watch;
        {
            // The inner scope ends the interception before failures are reported below; otherwise
            // they would land in `results` again.
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
            listen();
        }
        const harness::MachineStallWatch::Milliseconds stall = watch.Longest();
        // A failure with a 40 ms stall is dropped in runs 1 and 2 but reported in run 3; with a 10
        // ms stall it is reported at once.
        if (AnyFailed(results) && stall > kStarvingStall && run < kRuns) {
            std::printf(
                "Run %d failed while the machine stood still for %.0f ms; it is run again.\n", run,
                stall.count());
            continue;
        }
        for (int i = 0; i < results.size(); ++i) {
            const ::testing::TestPartResult& result = results.GetTestPartResult(i);
            if (result.failed()) {
                // Reported at the place of the original check, but as a non-fatal failure, even
                // where an ASSERT stopped `listen`.
                ADD_FAILURE_AT(result.file_name() ? result.file_name() : "", result.line_number())
                    << result.message();
            }
        }
        return;
    }
}

}  // namespace zandrel::testing

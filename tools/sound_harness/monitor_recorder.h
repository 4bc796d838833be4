#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "private_pulse_server.h"

namespace zandrel::harness {

using Clock = std::chrono::steady_clock;

// What the sink played, sample by sample, and when each sample was played.
struct Recording {
    int sampleRate = PrivatePulseServer::kSampleRate;
    std::vector<float> samples;
    // When the first sample was played: the earliest time at which every block read
    // could have been played, each block arriving only after its samples were.
    Clock::time_point start;

    Clock::time_point TimeOf(std::size_t sample) const {
        return start + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(static_cast<double>(sample) / sampleRate));
    }
};

// Records the null sink's monitor with parec, a few milliseconds at a time, noting
// when each block arrives.
class MonitorRecorder {
  public:
    explicit MonitorRecorder(const PrivatePulseServer& server);
    ~MonitorRecorder();
    MonitorRecorder(const MonitorRecorder&) = delete;
    MonitorRecorder& operator=(const MonitorRecorder&) = delete;

    // Waits until the first samples have come in; false, with Problem(), when they do not.
    bool WaitUntilRecording();
    const std::string& Problem() const { return problem_; }
    // Everything recorded so far, while the recording goes on.
    Recording SoFar();
    // Ends the recording and gives everything recorded.
    Recording Finish();

  private:
    void Read();

    std::unique_ptr<ChildProcess> parec_;
    std::thread reader_;
    std::mutex mutex_;
    Recording recording_;
    bool anyBlock_ = false;
    std::string problem_;
};

}  // namespace zandrel::harness

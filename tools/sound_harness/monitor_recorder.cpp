/*
 * Turns the raw bytes parec writes into float samples and works out when the first of them was
 * played. The constructor starts parec and a reader thread, which appends to the shared recording
 * under the mutex, while WaitUntilRecording() polls for the first block and SoFar() copies what is
 * there. Finish() ends parec first, so that the reader meets the end of the pipe and can be
 * joined.
 */
#include "monitor_recorder.h"

#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace zandrel::harness {

MonitorRecorder::MonitorRecorder(const PrivatePulseServer& server) {
    ChildProcess::Options options;
    options.arguments = {"parec", "--raw", "--format=s16le", "--channels=1",
                         "--rate=" + std::to_string(PrivatePulseServer::kSampleRate),
                         // Small blocks, so that each arrives soon after it was played.
                         "--latency-msec=5", "--device=" + server.MonitorSource()};
    options.environment = server.ClientEnvironment();
    parec_ = std::make_unique<ChildProcess>(options);
    if (parec_->OutputPipe() < 0) {
        problem_ = parec_->Problem();
        return;
    }
    reader_ = std::thread([this] { Read(); });
}

MonitorRecorder::~MonitorRecorder() {
    Finish();
}

void MonitorRecorder::Read() {
    const int fd = parec_->OutputPipe();
    std::vector<unsigned char> block(4096);
    std::vector<unsigned char> pending;
    for (;;) {
        const ssize_t got = read(fd, block.data(), block.size());
        const Clock::time_point arrived = Clock::now();
        if (got <= 0) {
            return;
        }
        // A read may end in the middle of a 16-bit sample; the odd byte then waits for the next
        // read. Of 4095 bytes, 2047 samples are taken and 1 byte stays.
        pending.insert(pending.end(), block.begin(), block.begin() + got);
        const std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i + 1 < pending.size(); i += 2) {
            std::int16_t value = 0;
            std::memcpy(&value, &pending[i], 2);
            recording_.samples.push_back(static_cast<float>(value) / 32768.0f);
        }
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(
                                                             pending.size() & ~std::size_t{1}));
        // The first sample was played no later than this block's arrival minus the length of
        // everything read. With 22050 samples in (0.5 s) and a block arriving at 0.53 s, start is
        // at most 0.03 s; the smallest such bound is kept.
        const auto heldBack =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                static_cast<double>(recording_.samples.size()) / recording_.sampleRate));
        if (!anyBlock_ || arrived - heldBack < recording_.start) {
            recording_.start = arrived - heldBack;
        }
        anyBlock_ = true;
    }
}

bool MonitorRecorder::WaitUntilRecording() {
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < until) {
        {
            const std::lock_guard lock(mutex_);
            if (anyBlock_) {
                return true;
            }
        }
        if (!parec_->Running()) {
            problem_ = "parec " + parec_->Problem();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    problem_ = "parec recorded nothing";
    return false;
}

Recording MonitorRecorder::SoFar() {
    const std::lock_guard lock(mutex_);
    return recording_;
}

Recording MonitorRecorder::Finish() {
    if (parec_) {
        parec_->Terminate();
    }
    if (reader_.joinable()) {
        reader_.join();
    }
    // Only after the join, since Read() uses this object's pipe. A second call, as from the
    // destructor, finds nothing left to end and gives the same recording.
    parec_.reset();
    const std::lock_guard lock(mutex_);
    return recording_;
}

}  // namespace zandrel::harness

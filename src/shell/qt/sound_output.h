#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

#include "shell/sound_library.h"

class QObject;

namespace zandrel {

class SoundMixer;

// The program's one audio stream. It is opened once, on the audio thread, and
// stays open for the program's life; the mixer's frames go into it a few milliseconds
// at a time, so a new sound is heard almost at once and a busy window never starves
// it. Without a device, or when the sound server goes away, nothing is heard until the
// server comes back, and then the stream opens again by itself.
class SoundOutput {
  public:
    // Asks the device for `wanted`, or plays in the device's own format if it cannot take it.
    SoundOutput(SoundMixer& mixer, SoundLibrary::Format wanted);
    ~SoundOutput();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    // Waits, at most `limit`, until the first attempt to open the device has ended,
    // so that the first sounds of the program are not lost to a slow start.
    void WaitUntilSettled(std::chrono::milliseconds limit) const;
    // True while a device plays the stream.
    bool Playing() const { return status_.playing.load(); }
    // How long a sound started now takes to be heard: the audio queued ahead of it.
    // Zero while no device plays.
    std::chrono::microseconds Latency() const {
        return std::chrono::microseconds(status_.latencyMicros.load());
    }
    // The number of the latest start (as counted by the mixer) whose first frame has
    // gone to the device.
    std::uint64_t LatestStartWritten() const { return status_.startWritten.load(); }
    // A sound has started: hands it to the device now rather than at the next tick.
    void Wake();
    // Closes the stream; nothing is heard after this.
    void Close();

    struct Status {
        std::atomic<bool> settled{false};
        std::atomic<bool> playing{false};
        std::atomic<std::int64_t> latencyMicros{0};
        std::atomic<std::uint64_t> startWritten{0};
    };

  private:
    Status status_;
    QObject* feeder_ = nullptr;
};

}  // namespace zandrel

#pragma once

#include <QString>
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>

#include "shell/sound_library.h"
#include "shell/sound_mixer.h"

namespace zandrel {

class SoundOutput;

// The game's sounds: every .wav file of the program folder decoded at start-up, played
// through one stream that stays open for the program's life. The decoding and the
// opening run on a thread of their own once the first window is on the screen, or
// when the first sound is asked for if that comes sooner: on a small machine they
// would otherwise take the processor from the start-up. A sound reaches the
// device within a few milliseconds of being asked for, and cuts short the one before.
class SoundEngine {
  public:
    enum class Device { Default, None };

    // With Device::None nothing is ever heard, as on a machine without sound.
    explicit SoundEngine(const QString& folder, Device device = Device::Default);
    ~SoundEngine();

    // Lets the decoding and the opening start; again, it changes nothing.
    void Prepare() const;
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    // Starts the sound and returns, in milliseconds, how long until it has been heard
    // to its end: its own length from the moment it starts to be heard. A missing file
    // plays nothing and lasts 0. Without a device nothing is heard, but the length is
    // the same, so the game keeps its pace.
    int Play(const std::string& fileName);

    // True while a device plays the stream.
    bool Audible() const;
    // The number Play gave the latest sound and whether its first frame has gone to
    // the device: what the latency benchmark measures.
    std::uint64_t LatestStart() const { return latestStart_; }
    bool StartWritten(std::uint64_t start) const;

  private:
    SoundLibrary library_;
    SoundMixer mixer_;
    std::unique_ptr<SoundOutput> output_;
    std::uint64_t latestStart_ = 0;
    // Whether the preparation is to run at all, given once.
    mutable std::promise<bool> go_;
    mutable std::once_flag goGiven_;
    // Made last: the preparation fills the members above.
    std::future<void> prepared_;
};

}  // namespace zandrel

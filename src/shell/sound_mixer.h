#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "shell/wav_reader.h"

namespace zandrel {

// Mixes the game's sounds into one endless stream of frames for the output device.
// One sound plays at a time: a new one cuts the one before, which fades out over a
// couple of milliseconds instead of stopping with a click. The game's thread starts
// sounds while the output's thread renders, so every call is safe from any thread.
class SoundMixer {
  public:
    // The rate and channel count of the frames rendered; a sound of another rate or
    // channel count is converted as it plays.
    void SetOutput(int sampleRate, int channels);

    // Starts `sound` from its beginning and returns the number of this start (1, 2, ...).
    std::uint64_t Play(std::shared_ptr<const PcmSound> sound);

    // Silences everything at once, with no fade: for a stream that starts anew.
    void Stop();

    // True while nothing plays or fades: all that is rendered now is silence.
    bool Silent();

    // Fills `out` (whole frames, channels interleaved) with the next frames: silence
    // once nothing plays. Returns the number of the latest start whose first frame is
    // in this block, or 0 when no sound began in it.
    std::uint64_t Render(std::span<float> out);

  private:
    struct Voice {
        std::shared_ptr<const PcmSound> sound;
        double position = 0;  // in frames of the sound
        std::uint64_t start = 0;
        int fadeLeft = 0;  // frames until a cut sound is silent; 0 while it plays on
    };

    // Adds the voice's next frame into `frame`, scaled by `gain`; false once it has ended.
    bool MixFrame(Voice& voice, float* frame, float gain) const;
    int FadeFrames() const;

    std::mutex mutex_;
    int rate_ = 44100;
    int channels_ = 1;
    Voice playing_;
    Voice fading_;
    std::uint64_t starts_ = 0;
};

}  // namespace zandrel

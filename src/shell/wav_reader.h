#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace zandrel {

// A sound decoded into memory: samples in [-1, 1], channels interleaved frame by frame.
struct PcmSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    std::size_t Frames() const {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    // How long the sound plays, in whole milliseconds, halves to the even neighbour.
    int DurationMilliseconds() const;
};

// Decodes an uncompressed RIFF/WAVE file (integer PCM of 8, 16, 24 or 32 bits, or
// 32- or 64-bit floating point, plain or in the extensible header). A file cut short
// plays the whole frames it holds. Anything else, and every damaged header, gives
// nothing: the bytes may come from anywhere, so no field is trusted before it is checked.
std::optional<PcmSound> ReadWav(std::span<const unsigned char> bytes);

}  // namespace zandrel

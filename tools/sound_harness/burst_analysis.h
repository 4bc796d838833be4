#pragma once

#include <cstddef>
#include <vector>

#include "shell/wav_reader.h"

namespace zandrel::harness {

// Where each sound of a mono recording begins, roughly: the first loud sample after a
// few milliseconds of near-silence. Sounds that follow each other without a gap are
// told apart by the quiet end every one of the game's sounds fades into.
std::vector<std::size_t> FindOnsets(const std::vector<float>& samples, int sampleRate);

struct Match {
    std::size_t start = 0;  // the sample where the sound begins
    double likeness = 0;    // normalised correlation: 1 is the sound itself, at any loudness
};

// Finds `sound` (in the recording's own rate) near the rough onset `near`, within
// 20 ms before it and 2 ms after, and tells how alike the recording is to it over at
// most `length` samples: a sound cut short is compared over what was heard of it.
Match Locate(const std::vector<float>& samples, std::size_t near, const PcmSound& sound,
             std::size_t length);

}  // namespace zandrel::harness

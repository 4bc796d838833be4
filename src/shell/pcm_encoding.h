#pragma once

#include <cstddef>
#include <span>

namespace zandrel {

// The sample formats an output device may ask for.
enum class PcmEncoding { UInt8, Int16, Int32, Float };

int BytesPerSample(PcmEncoding encoding);

// Writes `samples` (in [-1, 1]) into `out` in the device's format and the machine's own
// byte order; `out` holds BytesPerSample(encoding) bytes per sample.
void EncodePcm(std::span<const float> samples, PcmEncoding encoding, unsigned char* out);

}  // namespace zandrel

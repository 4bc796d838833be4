/*
 * Converts float samples to the bytes of a chosen sample format. EncodePcm walks the samples once,
 * scales each with Scaled, or merely clamps it for Float, copies it out with Put and moves on by
 * BytesPerSample.
 */
#include "shell/pcm_encoding.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace zandrel {
namespace {

// The nearest whole step of a signed scale that reaches `largest` at full level.
std::int32_t Scaled(float sample, double largest) {
    // Clamped before scaling, so that a level beyond full scale stays at the limit instead of
    // overflowing the integer. A double holds 2147483647 exactly, which a float cannot.
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int32_t>(std::lround(clamped * largest));
}

// Copies the bytes, so out needs no particular alignment for T.
template <typename T>
void Put(T value, unsigned char* out) {
    std::memcpy(out, &value, sizeof value);
}

}  // namespace

int BytesPerSample(PcmEncoding encoding) {
    switch (encoding) {
        case PcmEncoding::UInt8:
            return 1;
        case PcmEncoding::Int16:
            return 2;
        case PcmEncoding::Int32:
        case PcmEncoding::Float:
            return 4;
    }
    return 0;
}

void EncodePcm(std::span<const float> samples, PcmEncoding encoding, unsigned char* out) {
    const int width = BytesPerSample(encoding);
    for (const float sample : samples) {
        switch (encoding) {
            case PcmEncoding::UInt8:
                // Unsigned samples rest at 128: -1 becomes 1, 0 becomes 128 and 1 becomes 255.
                Put(static_cast<std::uint8_t>(Scaled(sample, 127.0) + 128), out);
                break;
            case PcmEncoding::Int16:
                Put(static_cast<std::int16_t>(Scaled(sample, 32767.0)), out);
                break;
            case PcmEncoding::Int32:
                Put(Scaled(sample, 2147483647.0), out);
                break;
            case PcmEncoding::Float:
                Put(std::clamp(sample, -1.0f, 1.0f), out);
                break;
        }
        out += width;
    }
}

}  // namespace zandrel

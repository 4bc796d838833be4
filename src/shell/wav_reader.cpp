/*
 * Turns the bytes of a RIFF/WAVE file into float samples. ReadWav walks the chunks in file order,
 * ReadFormat checks the format chunk and reduces it to a Format, and Decode uses that to convert
 * the first data chunk, after which nothing more is read. Lengths are compared with the bytes left
 * before they are used; a data chunk that claims too much is cut to what is there, while other
 * chunks that do so make the whole read fail.
 */
#include "shell/wav_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "common/rounding.h"

namespace zandrel {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kBasicFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// A sound effect has no business with more channels than a surround set, and a rate
// below the telephone's only comes from a damaged header that would stretch a short
// file into minutes of waiting.
constexpr int kMaxChannels = 8;
constexpr std::uint32_t kMinSampleRate = 4000;
constexpr std::uint32_t kMaxSampleRate = 384000;

// The sub-format of an extensible header: the format code in its first four bytes,
// then the fixed tail every standard audio sub-format shares.
constexpr std::array<unsigned char, 12> kSubFormatTail = {0x00, 0x00, 0x10, 0x00, 0x80, 0x00,
                                                          0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Builds the value from the last byte down, so 0x44 0xAC gives 0xAC44, which is 44100. It takes at
// most four bytes, and the caller must have made sure they are there.
std::uint32_t LittleEndian(const unsigned char* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = (value << 8) | at[i];
    }
    return value;
}

bool HasId(const unsigned char* at, const char* id) {
    return std::memcmp(at, id, 4) == 0;
}

enum class Encoding { Integer, Float };

struct Format {
    Encoding encoding = Encoding::Integer;
    int channels = 0;
    std::uint32_t sampleRate = 0;
    int bytesPerSample = 0;
    std::size_t blockAlign = 0;
};

std::optional<Format> ReadFormat(const unsigned char* body, std::size_t size) {
    if (size < kBasicFormatSize) {
        return std::nullopt;
    }
    std::uint16_t tag = static_cast<std::uint16_t>(LittleEndian(body, 2));
    Format format;
    format.channels = static_cast<int>(LittleEndian(body + 2, 2));
    format.sampleRate = LittleEndian(body + 4, 4);
    format.blockAlign = LittleEndian(body + 12, 2);
    const std::uint32_t bits = LittleEndian(body + 14, 2);
    if (tag == kFormatExtensible) {
        // The extension's length field at offset 16 must cover the 22 bytes from offset 18 to 40,
        // which include the format code at 24 and the tail at 28.
        if (size < kExtensibleFormatSize || LittleEndian(body + 16, 2) < 22 ||
            !std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), body + 28)) {
            return std::nullopt;
        }
        const std::uint32_t code = LittleEndian(body + 24, 4);
        // Cutting a larger code to 16 bits would let 0x00010001 pass as PCM; 0 matches neither
        // format and is refused below.
        tag = code > 0xFFFF ? 0 : static_cast<std::uint16_t>(code);
    }
    if (tag == kFormatPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32)) {
        format.encoding = Encoding::Integer;
    } else if (tag == kFormatFloat && (bits == 32 || bits == 64)) {
        format.encoding = Encoding::Float;
    } else {
        return std::nullopt;
    }
    format.bytesPerSample = static_cast<int>(bits / 8);
    // Decode relies on this: a block is exactly its samples with no gaps, such as 4 bytes for two
    // 16-bit channels, and is never zero, so it can be divided by.
    if (format.channels < 1 || format.channels > kMaxChannels ||
        format.sampleRate < kMinSampleRate || format.sampleRate > kMaxSampleRate ||
        format.blockAlign != static_cast<std::size_t>(format.channels * format.bytesPerSample)) {
        return std::nullopt;
    }
    return format;
}

// NaN and infinities become silence; clamp alone would let a NaN through into the mix.
float Finite(double value) {
    if (!std::isfinite(value)) {
        return 0.0f;
    }
    return static_cast<float>(std::clamp(value, -1.0, 1.0));
}

float DecodeSample(const unsigned char* at, const Format& format) {
    if (format.encoding == Encoding::Float) {
        if (format.bytesPerSample == 4) {
            return Finite(std::bit_cast<float>(LittleEndian(at, 4)));
        }
        // LittleEndian yields 32 bits at most, so a double is joined from two halves, the low one
        // first.
        const std::uint64_t low = LittleEndian(at, 4);
        const std::uint64_t high = LittleEndian(at + 4, 4);
        return Finite(std::bit_cast<double>(low | (high << 32)));
    }
    switch (format.bytesPerSample) {
        case 1:
            // Samples of 8 bits are unsigned around 128: 0 gives -1, 128 gives 0 and 255 gives
            // about 0.992.
            return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
        case 2:
            // The cast to a signed type restores the sign: 0x8000 becomes -32768 and so -1.
            return static_cast<float>(static_cast<std::int16_t>(LittleEndian(at, 2))) / 32768.0f;
        case 3: {
            // Shifting the 24 bits to the top of a 32-bit word carries their sign along.
            const auto value = static_cast<std::int32_t>(LittleEndian(at, 3) << 8);
            return static_cast<float>(value) / 2147483648.0f;
        }
        default:
            return static_cast<float>(static_cast<std::int32_t>(LittleEndian(at, 4))) /
                   2147483648.0f;
    }
}

PcmSound Decode(const unsigned char* data, std::size_t held, const Format& format) {
    PcmSound sound;
    sound.sampleRate = static_cast<int>(format.sampleRate);
    sound.channels = format.channels;
    // Rounds down, dropping an incomplete last frame: 10 bytes in blocks of 4 give 2 frames.
    const std::size_t frames = held / format.blockAlign;
    const std::size_t count = frames * static_cast<std::size_t>(format.channels);
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        sound.samples[i] =
            DecodeSample(data + i * static_cast<std::size_t>(format.bytesPerSample), format);
    }
    return sound;
}

}  // namespace

int PcmSound::DurationMilliseconds() const {
    if (sampleRate <= 0) {
        return 0;
    }
    // Multiplied as a double, so a long sound cannot overflow: 22050 frames at 44100 give 500.
    return static_cast<int>(
        RoundHalfEven(static_cast<double>(Frames()) * 1000.0 / static_cast<double>(sampleRate)));
}

std::optional<PcmSound> ReadWav(std::span<const unsigned char> bytes) {
    const unsigned char* file = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || !HasId(file, "RIFF") || !HasId(file + 8, "WAVE")) {
        return std::nullopt;
    }
    std::optional<Format> format;
    std::size_t at = 12;
    // The subtraction cannot wrap: `at` starts at 12, which the size check above covers, and moves
    // on only by lengths that fit.
    while (size - at >= kChunkHeader) {
        const std::size_t declared = LittleEndian(file + at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        const std::size_t available = size - body;
        if (HasId(file + at, "data")) {
            // Samples cannot be decoded before their format is known, so a data chunk that comes
            // first is refused.
            if (!format) {
                return std::nullopt;
            }
            // An empty data chunk still succeeds, giving a sound with no frames.
            return Decode(file + body, std::min(declared, available), *format);
        }
        if (HasId(file + at, "fmt ")) {
            if (declared > available) {
                return std::nullopt;
            }
            // ReadFormat may read up to `declared` bytes, hence the check before it. A later
            // format chunk replaces an earlier one as long as no data chunk has come.
            format = ReadFormat(file + body, declared);
            if (!format) {
                return std::nullopt;
            }
        }
        // Chunks are padded to an even length; a chunk running past the end hides
        // whatever should have followed it.
        const std::size_t padded = declared + (declared & 1);
        if (padded > available) {
            return std::nullopt;
        }
        at = body + padded;
    }
    // Reached when fewer than 8 bytes remain and no data chunk was found.
    return std::nullopt;
}

}  // namespace zandrel

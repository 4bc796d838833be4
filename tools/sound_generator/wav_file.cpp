/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * go. The header states the data size before the data, so that size is computed first.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace zandrel::sounds {
namespace {

// WAV fields are little-endian whatever machine builds the sounds.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

}  // namespace

bool WriteMonoWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    constexpr int kChannels = 1;
    constexpr int kBitsPerSample = 16;
    constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBlockAlign);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, hence 36 for the rest of the header.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVE";
    bytes += "fmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);  // integer PCM
    PutLittleEndian(bytes, kChannels, 2);
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second: 44100 samples of 2 bytes give 88200.
    PutLittleEndian(bytes, static_cast<std::uint32_t>(sampleRate * kBlockAlign), 4);
    PutLittleEndian(bytes, kBlockAlign, 2);
    PutLittleEndian(bytes, kBitsPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples) {
        const float clamped = std::clamp(sample, -1.0f, 1.0f);
        // Scaling by 32767 on both sides keeps 1.0 within 16 bits; -1.0 becomes -32767.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a late write error shows in the result. A failed open
    // is reported the same way.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace zandrel::sounds

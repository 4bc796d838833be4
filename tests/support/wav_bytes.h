/*
 * Assembles WAV data as strings of raw bytes, from the inside out: LittleEndian encodes the
 * numbers, WavChunk puts an id and a size before a body, and Riff wraps the finished chunks into a
 * whole file. The result goes to the reader through ReadWavBytes or to disk through WriteFile.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shell/wav_reader.h"

// WAV files built byte by byte, so tests can make well-formed and broken headers alike.
namespace zandrel::testing {

// Emits the lowest byte first: 22050 is 0x5622, so two bytes give 22 56. Bits above the requested
// width are dropped. The width may be at most 4, because a 32-bit value cannot be shifted by 32.
inline std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

// The declared size is written as given, so a header can claim more or less than really follows.
// The id must have at least four characters, and no padding byte is added after an odd body.
inline std::string WavChunk(const char* id, std::string_view body, std::uint32_t declaredSize) {
    return std::string(id, 4) + LittleEndian(declaredSize, 4) + std::string(body);
}

inline std::string WavChunk(const char* id, std::string_view body) {
    return WavChunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// The 16 bytes every format chunk starts with; `tag` 1 is integer PCM, 3 floating point.
inline std::string FormatFields(std::uint16_t tag, std::uint32_t sampleRate, std::uint16_t channels,
                                std::uint16_t bits) {
    // Bytes for one sample of every channel: 2 channels of 16 bits give 4, and at 44100 samples a
    // second a byte rate of 176400.
    const std::uint32_t blockAlign = channels * bits / 8u;
    return LittleEndian(tag, 2) + LittleEndian(channels, 2) + LittleEndian(sampleRate, 4) +
           LittleEndian(sampleRate * blockAlign, 4) + LittleEndian(blockAlign, 2) +
           LittleEndian(bits, 2);
}

inline std::string WavFormat(std::uint32_t sampleRate, std::uint16_t channels, std::uint16_t bits,
                             std::uint16_t tag = 1) {
    // The trailing blank belongs to the id, which is four characters long.
    return WavChunk("fmt ", FormatFields(tag, sampleRate, channels, bits));
}

// What follows the format code in every standard sub-format of the extensible header.
inline constexpr std::string_view kSubFormatTail{"\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71",
                                                 12};

// The extensible header, its sub-format naming `code` (1 integer, 3 floating point).
inline std::string ExtensibleFormat(std::uint32_t sampleRate, std::uint16_t channels,
                                    std::uint16_t bits, std::uint32_t code,
                                    std::string_view subFormatTail = kSubFormatTail) {
    // The 22 is the length of what follows it: 2 for the bits, 4 zero bytes, 4 for the code and 12
    // for the tail. It stays 22 even if a caller passes a tail of another length.
    return WavChunk("fmt ", FormatFields(0xFFFE, sampleRate, channels, bits) + LittleEndian(22, 2) +
                                LittleEndian(bits, 2) + LittleEndian(0, 4) + LittleEndian(code, 4) +
                                std::string(subFormatTail));
}

// The declared size covers "WAVE" and the chunks but not the first eight bytes, so it is the file
// length less 8.
inline std::string Riff(std::string_view chunks) {
    return WavChunk("RIFF", "WAVE" + std::string(chunks));
}

inline std::string Silence(std::size_t bytes) {
    return std::string(bytes, '\0');
}

// Negative samples keep their two's complement bits: -2 becomes 0xFFFE and is stored as FE FF.
inline std::string Samples16(std::initializer_list<std::int16_t> samples) {
    std::string out;
    for (const std::int16_t sample : samples) {
        out += LittleEndian(static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

inline std::optional<PcmSound> ReadWavBytes(std::string_view bytes) {
    return ReadWav(std::span(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
}

// Replaces an existing file but does not create a missing folder. A failed open or write gives
// false.
inline bool WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A silent 16-bit mono file at 8000 samples a second that lasts `milliseconds`.
inline bool WriteSilentWav(const std::filesystem::path& path, int milliseconds) {
    // 8000 samples of 2 bytes a second make 16 bytes a millisecond, so 250 ms needs 4000 bytes.
    // The duration must not be negative, as the cast would turn it into a huge size.
    return WriteFile(path,
                     Riff(WavFormat(8000, 1, 16) +
                          WavChunk("data", Silence(16 * static_cast<std::size_t>(milliseconds)))));
}

}  // namespace zandrel::testing

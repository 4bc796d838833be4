/*
 * Checks the conversion of float samples to the four PCM formats: scale, clamping and rounding.
 * Each test encodes into raw bytes and reads them back as the format's own type.
 */
#include "shell/pcm_encoding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace zandrel {
namespace {

// The buffer is sized by T, so T must match the encoding; the size check guards that. The bytes
// are copied out rather than cast, which avoids alignment and aliasing trouble.
template <typename T>
std::vector<T> Encoded(const std::vector<float>& samples, PcmEncoding encoding) {
    std::vector<unsigned char> bytes(samples.size() * sizeof(T));
    EXPECT_EQ(BytesPerSample(encoding), static_cast<int>(sizeof(T)));
    EncodePcm(samples, encoding, bytes.data());
    std::vector<T> values(samples.size());
    std::memcpy(values.data(), bytes.data(), bytes.size());
    return values;
}

const std::vector<float> kLevels = {-1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 2.0f};

// The scale is symmetric, so -1.0 gives -32767, not -32768. Half of full scale is 16383.5 and
// rounds away from zero to 16384; 8-bit values are centred on 128.
TEST(PcmEncoding, ScalesToEachFormatAndClampsBeyondFullScale) {
    EXPECT_EQ(Encoded<std::uint8_t>(kLevels, PcmEncoding::UInt8),
              (std::vector<std::uint8_t>{1, 1, 64, 128, 192, 255, 255}));
    EXPECT_EQ(Encoded<std::int16_t>(kLevels, PcmEncoding::Int16),
              (std::vector<std::int16_t>{-32767, -32767, -16384, 0, 16384, 32767, 32767}));
    EXPECT_EQ(Encoded<std::int32_t>(kLevels, PcmEncoding::Int32),
              (std::vector<std::int32_t>{-2147483647, -2147483647, -1073741824, 0, 1073741824,
                                         2147483647, 2147483647}));
    EXPECT_EQ(Encoded<float>(kLevels, PcmEncoding::Float),
              (std::vector<float>{-1.0f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.0f}));
}

// Truncation would turn all three samples into 0.
TEST(PcmEncoding, RoundsToTheNearestStep) {
    EXPECT_EQ(Encoded<std::int16_t>({0.4f / 32767.0f, 0.6f / 32767.0f, -0.6f / 32767.0f},
                                    PcmEncoding::Int16),
              (std::vector<std::int16_t>{0, 1, -1}));
}

}  // namespace
}  // namespace zandrel

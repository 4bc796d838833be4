/*
 * Builds small WAV files in memory, chunk by chunk, and checks what the reader makes of them.
 * Tables cover the playing time of whole and truncated files, the files that must be refused, and
 * the scaling of each sample encoding to floats from -1 to 1. A randomized test then damages good
 * files and checks that whatever is still accepted keeps the limits a player depends on. The rows
 * use shared helpers that write the RIFF wrapper, format and data chunks, with an optional last
 * size that makes a chunk claim more than it holds.
 */
#include "shell/wav_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/wav_bytes.h"

namespace zandrel {
namespace {

using testing::ExtensibleFormat;
using testing::LittleEndian;
using testing::ReadWavBytes;
using testing::Riff;
using testing::Samples16;
using testing::Silence;
using testing::WavChunk;
using testing::WavFormat;

// Holds the bytes of a complete file, so a row can place chunks in any order or cut them short.
struct DurationCase {
    const char* name;
    std::string bytes;
    int expectedMs;
};

class WavDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(WavDurationTest, PlaysAsLongAsTheFramesItHolds) {
    const auto sound = ReadWavBytes(GetParam().bytes);
    // Must stop the test when the reader refuses the file, since the next line dereferences the
    // result.
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->DurationMilliseconds(), GetParam().expectedMs);
}

// Time is whole frames over the rate. For mono16, 8820 bytes are 4410 two-byte frames, or 100 ms
// at 44100. For stereo16, 22050 bytes give 5512 whole four-byte frames, 249.98 ms, rounded to 250.
// Exact halves go to the even number. In cutShort the 400 bytes present count, not the 8000
// claimed. cutMidFrame holds 259 bytes: 64 frames, or 8 ms, with 3 bytes dropped. An empty data
// chunk is a valid sound of length 0, not an error.
INSTANTIATE_TEST_SUITE_P(
    Files, WavDurationTest,
    ::testing::Values(
        DurationCase{"mono16", Riff(WavFormat(44100, 1, 16) + WavChunk("data", Silence(8820))),
                     100},
        DurationCase{"stereo16", Riff(WavFormat(22050, 2, 16) + WavChunk("data", Silence(22050))),
                     250},
        // 12 and 20 frames at 8000 a second: 1.5 and 2.5 ms, both rounding to 2.
        DurationCase{"halfUp", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(12))), 2},
        DurationCase{"halfDown", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(20))), 2},
        // An odd-sized chunk before the data is padded to an even length.
        DurationCase{"oddChunkFirst",
                     Riff(WavFormat(8000, 1, 8) + WavChunk("LIST", "abc") + std::string(1, '\0') +
                          WavChunk("data", Silence(800))),
                     100},
        DurationCase{"cutShort", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(400), 8000)),
                     50},
        // Half a frame at the end is not a frame.
        DurationCase{"cutMidFrame",
                     Riff(WavFormat(8000, 2, 16) + WavChunk("data", Silence(8 * 32 + 3), 9000)), 8},
        DurationCase{"emptyData", Riff(WavFormat(8000, 1, 16) + WavChunk("data", "")), 0},
        DurationCase{"chunksAfterData",
                     Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(80)) +
                          WavChunk("LIST", "trailing")),
                     10}),
    [](const auto& info) { return std::string(info.param.name); });

struct RejectCase {
    const char* name;
    std::string bytes;
};

class WavRejectTest : public ::testing::TestWithParam<RejectCase> {};

// A refused file is an empty optional, so callers can tell it from a valid sound with no samples.
TEST_P(WavRejectTest, GivesNothing) {
    EXPECT_FALSE(ReadWavBytes(GetParam().bytes).has_value());
}

// Makes a 16-bit stereo format whose block align disagrees with its other fields; the matching
// value would be 4.
std::string FormatWithBlockAlign(std::uint16_t blockAlign) {
    std::string format = WavFormat(8000, 2, 16);
    // Skips the 8-byte chunk header and 12 bytes of body: tag and channels at 2 each, rate and
    // byte rate at 4 each. Replacing two bytes with two keeps the chunk's size correct.
    format.replace(8 + 12, 2, LittleEndian(blockAlign, 2));
    return format;
}

// Rows aim at one defect each and keep the rest plausible: nineChannels carries 18 bytes, exactly
// one 16-bit frame. A data chunk before its format is refused even though both are present. Float
// is refused at 8 and 16 bits. In hugeChunk the claimed size is odd, so adding its pad byte in 32
// bits would wrap to 0. headerCutMidChunk keeps 30 bytes: the 12-byte RIFF header, the 8-byte
// chunk header and 10 of the 16 format bytes.
INSTANTIATE_TEST_SUITE_P(
    Damaged, WavRejectTest,
    ::testing::Values(
        RejectCase{"empty", ""}, RejectCase{"riffOnly", "RIFF"},
        RejectCase{"notWave", WavChunk("RIFF", "AVI " + WavChunk("data", Silence(10)))},
        RejectCase{"noFormat", Riff(WavChunk("data", Silence(800)))},
        RejectCase{"dataBeforeFormat", Riff(WavChunk("data", Silence(80)) + WavFormat(8000, 1, 8))},
        RejectCase{"formatTooShort",
                   Riff(WavChunk("fmt ", Silence(8)) + WavChunk("data", Silence(8)))},
        RejectCase{"formatPastTheEnd",
                   Riff(WavChunk("fmt ", WavFormat(8000, 1, 8).substr(8, 10), 16))},
        RejectCase{"noData", Riff(WavFormat(8000, 1, 8))},
        RejectCase{"zeroRate", Riff(WavFormat(0, 1, 8) + WavChunk("data", Silence(8)))},
        RejectCase{"rateTooLow", Riff(WavFormat(1000, 1, 8) + WavChunk("data", Silence(8)))},
        RejectCase{"rateTooHigh", Riff(WavFormat(1000000, 1, 8) + WavChunk("data", Silence(8)))},
        RejectCase{"noChannels", Riff(WavFormat(8000, 0, 16) + WavChunk("data", Silence(8)))},
        RejectCase{"nineChannels", Riff(WavFormat(8000, 9, 16) + WavChunk("data", Silence(18)))},
        RejectCase{"twelveBits", Riff(WavFormat(8000, 1, 12) + WavChunk("data", Silence(8)))},
        RejectCase{"compressed", Riff(WavFormat(8000, 1, 4, 2) + WavChunk("data", Silence(8)))},
        RejectCase{"sixteenBitFloat",
                   Riff(WavFormat(8000, 1, 16, 3) + WavChunk("data", Silence(8)))},
        RejectCase{"eightBitFloat", Riff(WavFormat(8000, 1, 8, 3) + WavChunk("data", Silence(8)))},
        RejectCase{"blockAlignWrong",
                   Riff(FormatWithBlockAlign(3) + WavChunk("data", Silence(12)))},
        RejectCase{"blockAlignZero", Riff(FormatWithBlockAlign(0) + WavChunk("data", Silence(12)))},
        RejectCase{"extensibleForeignGuid",
                   Riff(ExtensibleFormat(8000, 1, 16, 1, std::string(12, 'x')) +
                        WavChunk("data", Silence(8)))},
        RejectCase{"extensibleCompressed",
                   Riff(ExtensibleFormat(8000, 1, 16, 2) + WavChunk("data", Silence(8)))},
        RejectCase{"extensibleCut",
                   Riff(WavChunk("fmt ", ExtensibleFormat(8000, 1, 16, 1).substr(8, 24)) +
                        WavChunk("data", Silence(8)))},
        RejectCase{"hugeChunk",
                   Riff(WavFormat(8000, 1, 8) + WavChunk("junk", Silence(4), 0xFFFFFFFFu))},
        RejectCase{"headerCutMidChunk", Riff(WavFormat(8000, 1, 8)).substr(0, 30)}),
    [](const auto& info) { return std::string(info.param.name); });

// Format and data stay separate because the test wraps them itself. The expected values are in
// file order, so stereo rows alternate left and right.
struct SampleCase {
    const char* name;
    std::string format;
    std::string data;
    std::vector<float> expected;
};

class WavSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSampleTest, ScalesEverySampleIntoTheUnitRange) {
    const SampleCase& c = GetParam();
    const auto sound = ReadWavBytes(Riff(c.format + WavChunk("data", c.data)));
    ASSERT_TRUE(sound.has_value());
    // Equal sizes must be certain before the loop indexes both lists.
    ASSERT_EQ(sound->samples.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_FLOAT_EQ(sound->samples[i], c.expected[i]) << "sample " << i;
    }
}

// Writes the bit pattern of each float rather than its converted value, so NaN and infinity reach
// the reader unchanged.
std::string Float32(std::initializer_list<float> values) {
    std::string out;
    for (const float value : values) {
        out += LittleEndian(std::bit_cast<std::uint32_t>(value), 4);
    }
    return out;
}

// LittleEndian is given 32 bits at a time, so the low half is written first and the high half
// after it, which is the byte order of a little-endian double.
std::string Float64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return LittleEndian(static_cast<std::uint32_t>(bits), 4) +
           LittleEndian(static_cast<std::uint32_t>(bits >> 32), 4);
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInfinity = std::numeric_limits<float>::infinity();

// Integer samples are divided by the size of their negative limit, so -1 is reached exactly and +1
// is not. Unsigned 8-bit samples are centred on 128 first: 0xC0 is 192, and 64 / 128 gives 0.5. In
// signed24 the bytes 00 00 40 are 0x400000, also 0.5. The literals with zero bytes pass their
// length, or the string would end at the first zero. Among the floats, 2.0 is clamped to 1 but
// infinity becomes 0, like NaN.
INSTANTIATE_TEST_SUITE_P(
    Encodings, WavSampleTest,
    ::testing::Values(
        SampleCase{"unsigned8",
                   WavFormat(8000, 1, 8),
                   std::string("\x00\x80\xC0\xFF", 4),
                   {-1.0f, 0.0f, 0.5f, 127.0f / 128.0f}},
        SampleCase{"signed16",
                   WavFormat(8000, 1, 16),
                   Samples16({-32768, 0, 16384, 32767}),
                   {-1.0f, 0.0f, 0.5f, 32767.0f / 32768.0f}},
        SampleCase{"signed24",
                   WavFormat(8000, 1, 24),
                   std::string("\x00\x00\x80\x00\x00\x40\xFF\xFF\xFF", 9),
                   {-1.0f, 0.5f, -1.0f / 8388608.0f}},
        SampleCase{"signed32",
                   WavFormat(8000, 1, 32),
                   LittleEndian(0x80000000u, 4) + LittleEndian(0x40000000u, 4),
                   {-1.0f, 0.5f}},
        // Out-of-range and non-finite floats come out as the nearest sample a device can play.
        SampleCase{"float32",
                   WavFormat(8000, 1, 32, 3),
                   Float32({0.25f, -0.75f, 2.0f, -3.0f, kNaN, kInfinity}),
                   {0.25f, -0.75f, 1.0f, -1.0f, 0.0f, 0.0f}},
        SampleCase{
            "float64", WavFormat(8000, 1, 64, 3), Float64(-0.125) + Float64(0.5), {-0.125f, 0.5f}},
        SampleCase{"stereoInterleaved",
                   WavFormat(8000, 2, 16),
                   Samples16({16384, -16384, 0, 8192}),
                   {0.5f, -0.5f, 0.0f, 0.25f}},
        SampleCase{
            "extensibleInteger", ExtensibleFormat(8000, 1, 16, 1), Samples16({-16384}), {-0.5f}},
        SampleCase{
            "extensibleFloat", ExtensibleFormat(8000, 1, 32, 3), Float32({0.125f}), {0.125f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavReader, KeepsTheRateAndChannelsOfTheFile) {
    const auto sound =
        ReadWavBytes(Riff(WavFormat(22050, 2, 16) + WavChunk("data", Samples16({1, 2, 3, 4}))));
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 2);
    // A frame is one sample for each channel, so four samples in two channels make two frames.
    EXPECT_EQ(sound->Frames(), 2u);
}

// Damaged files come from bit rot, cut downloads and hostile folders alike: none may
// crash the reader or give a sound a device cannot play.
TEST(WavReaderFuzz, DamagedFilesNeverGiveABrokenSound) {
    // The seeds spread over 16-bit, 8-bit, 24-bit extensible and float data. The second adds a
    // padded chunk and ends in half a frame; the last already holds a NaN and an out-of-range
    // value.
    const std::vector<std::string> seeds = {
        Riff(WavFormat(44100, 1, 16) + WavChunk("data", Samples16({1, -2, 300, -4000, 5}))),
        Riff(WavFormat(8000, 2, 8) + WavChunk("LIST", "abc") + std::string(1, '\0') +
             WavChunk("data", Silence(31))),
        Riff(ExtensibleFormat(48000, 2, 24, 1) + WavChunk("data", Silence(60))),
        Riff(WavFormat(8000, 1, 32, 3) + WavChunk("data", Float32({0.5f, kNaN, -9.0f}))),
    };
    // A fixed seed repeats the same damage on each run with one standard library. The
    // distribution's algorithm is left to the library, so another one may produce different files.
    std::mt19937 rng(20240611);
    auto pick = [&rng](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    int decoded = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string bytes = seeds[static_cast<std::size_t>(pick(0, 3))];
        // Up to six changes pile up on the same file, so later ones act on bytes already damaged.
        for (int change = pick(1, 6); change > 0; --change) {
            // Needs at least one byte, or the upper bound would be -1; the emptiness check at the
            // end of the loop keeps this true.
            const int at = pick(0, static_cast<int>(bytes.size()) - 1);
            switch (pick(0, 3)) {
                case 0:
                    bytes[static_cast<std::size_t>(at)] = static_cast<char>(pick(0, 255));
                    break;
                case 1:
                    // Cuts the file off before this position; position 0 leaves nothing.
                    bytes.resize(static_cast<std::size_t>(at));
                    break;
                case 2:
                    // Inserting one to nine bytes shifts the rest, so later chunk headers no
                    // longer lie where the sizes say.
                    bytes.insert(static_cast<std::size_t>(at), static_cast<std::size_t>(pick(1, 9)),
                                 static_cast<char>(pick(0, 255)));
                    break;
                default:
                    // Flips a single bit, a smaller change than the random byte of case 0.
                    bytes[static_cast<std::size_t>(at)] ^= static_cast<char>(1 << pick(0, 7));
                    break;
            }
            // Ends the damage but not the round: the empty file still goes to the reader.
            if (bytes.empty()) {
                break;
            }
        }
        const auto sound = ReadWavBytes(bytes);
        // Refusing a damaged file is a correct result; the checks below concern only accepted
        // ones.
        if (!sound) {
            continue;
        }
        ++decoded;
        ASSERT_GE(sound->channels, 1);
        ASSERT_LE(sound->channels, 8);
        ASSERT_GE(sound->sampleRate, 4000);
        ASSERT_LE(sound->sampleRate, 384000);
        // A partial frame would leave the channels out of step at the end of the sound.
        ASSERT_EQ(sound->samples.size() % static_cast<std::size_t>(sound->channels), 0u);
        // The smallest sample takes one byte, so more samples than bytes would mean that a claimed
        // size was believed over the data present.
        ASSERT_LE(sound->samples.size(), bytes.size());
        for (const float sample : sound->samples) {
            // Comparisons with NaN are false, so this catches NaN as well as values out of range.
            ASSERT_TRUE(sample >= -1.0f && sample <= 1.0f) << sample;
        }
    }
    // The damage must leave enough files readable for the checks above to mean something.
    EXPECT_GT(decoded, 1000);
}

}  // namespace
}  // namespace zandrel

/*
 * Checks that the playing time of a WAV sound is worked out from its header, as data bytes divided
 * by bytes per second, in whole milliseconds. The table feeds byte arrays built chunk by chunk to
 * the in-memory function, and a last test takes the same path through a file on disk. Input
 * without a usable length gives 0 rather than an error.
 */
#include "shell/qt/wav_duration.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "shell/qt/test_wav.h"

namespace zandrel {
namespace {

using testing::Riff;
using testing::Silence;
using testing::WavChunk;
using testing::WavFormat;

// The bytes are a whole file image, so a case can also hold one that is damaged or cut off.
struct DurationCase {
    const char* name;
    QByteArray bytes;
    int expectedMs;
};

class WavDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(WavDurationTest, ReadsTheLengthFromTheHeader) {
    EXPECT_EQ(WavDurationMilliseconds(GetParam().bytes), GetParam().expectedMs);
}

// For mono16, 44100 frames of 2 bytes make 88200 bytes a second, so 8820 bytes last 100 ms. In
// cutShort the chunk claims 8000 bytes but holds 400, and what is there counts: 50 ms. A byte rate
// of zero must not be divided by, and a claimed size of 0xFFFFFFFF must not carry the search
// outside the array.
INSTANTIATE_TEST_SUITE_P(
    Headers, WavDurationTest,
    ::testing::Values(
        DurationCase{"mono16", Riff(WavFormat(44100, 1, 16) + WavChunk("data", Silence(8820))),
                     100},
        DurationCase{"stereo16", Riff(WavFormat(22050, 2, 16) + WavChunk("data", Silence(22050))),
                     250},
        // 12 and 20 bytes at 8000 bytes a second: 1.5 and 2.5 ms, both rounding to 2.
        DurationCase{"halfUp", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(12))), 2},
        DurationCase{"halfDown", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(20))), 2},
        // An odd-sized chunk before the data is padded to an even length.
        DurationCase{"oddChunkFirst",
                     Riff(WavFormat(8000, 1, 8) + WavChunk("LIST", QByteArray("abc")) +
                          QByteArray(1, 0) + WavChunk("data", Silence(800))),
                     100},
        DurationCase{"cutShort", Riff(WavFormat(8000, 1, 8) + WavChunk("data", Silence(400), 8000)),
                     50},
        DurationCase{"empty", QByteArray(), 0}, DurationCase{"riffOnly", QByteArray("RIFF"), 0},
        DurationCase{"notWave",
                     WavChunk("RIFF", QByteArray("AVI ") + WavChunk("data", Silence(10))), 0},
        DurationCase{"noFormat", Riff(WavChunk("data", Silence(800))), 0},
        DurationCase{"formatTooShort",
                     Riff(WavChunk("fmt ", Silence(8)) + WavChunk("data", Silence(8))), 0},
        DurationCase{"noData", Riff(WavFormat(8000, 1, 8)), 0},
        DurationCase{"zeroByteRate", Riff(WavFormat(0, 1, 8) + WavChunk("data", Silence(8))), 0},
        DurationCase{"hugeChunk",
                     Riff(WavFormat(8000, 1, 8) + WavChunk("junk", Silence(4), 0xFFFFFFFFu)), 0},
        DurationCase{"headerCutMidChunk", Riff(WavFormat(8000, 1, 8)).left(30), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFileDuration, ReadsAFileAndGivesZeroForNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tone.wav"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Riff(WavFormat(22050, 1, 16) + WavChunk("data", Silence(11025))));
    // Closing writes out the buffered bytes before the file is read again by its path. At 44100
    // bytes a second, 11025 bytes last 250 ms.
    file.close();

    EXPECT_EQ(WavFileDurationMilliseconds(path), 250);
    EXPECT_EQ(WavFileDurationMilliseconds(dir.filePath(QStringLiteral("absent.wav"))), 0);
}

}  // namespace
}  // namespace zandrel

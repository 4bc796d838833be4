/*
 * Runs the sound generator as a separate process and examines the WAV files it leaves in a
 * temporary folder made for each test. ReadPcmWav decodes the bytes itself, so the files are
 * judged by their layout and not by the game's own reader. The tests share kSounds as the list of
 * expected files and check their length, loudness, differences and repeatability.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

// POSIX expects a program to declare this itself. It is handed to the child, which then runs in
// the same environment as the test.
extern char** environ;

namespace zandrel {
namespace {

namespace fs = std::filesystem;

struct ExpectedSound {
    const char* fileName;
    double longestSeconds;
};

// Every sound the game asks for, with the longest each may last and still keep its
// sequence brisk: the deal snap sounds fourteen times per deal, the thud after every removal.
const ExpectedSound kSounds[] = {
    {"deal.wav", 0.08},   {"ding.wav", 0.8},     {"Error.wav", 0.5},    {"Bloop2.wav", 0.2},
    {"Bloop.wav", 0.2},   {"scor1.wav", 0.5},    {"buttup.wav", 0.12},  {"ColGone.wav", 0.5},
    {"Nervous.wav", 0.6}, {"Schz.wav", 1.3},     {"Shim.wav", 1.3},     {"UpGo4.wav", 0.5},
    {"TWham.wav", 0.5},   {"message2.wav", 0.3}, {"ClickBg.wav", 0.06}, {"bgclick.wav", 0.06},
};

// A file that cannot be opened gives an empty string, which ReadPcmWav refuses as too short.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Works from the last byte down: 44 AC starts with 0xAC and ends as 0xAC44, which is 44100. The
// unsigned cast keeps bytes above 0x7F from spreading sign bits over the value. The caller must
// make sure that the bytes exist.
std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct PcmWav {
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
    // With one channel, a sample is a whole step in time: 2205 samples at 22050 a second last 0.1
    // seconds. The rate must not be zero, and ReadPcmWav returns only sounds with one of its two
    // accepted rates.
    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Reads the plain layout the game's player expects: RIFF, a 16-byte PCM format chunk,
// then the data chunk running to the end of the file.
std::optional<PcmWav> ReadPcmWav(const std::string& bytes, std::string* why) {
    auto fail = [why](const char* reason) {
        *why = reason;
        return std::optional<PcmWav>();
    };
    // 44 bytes hold the RIFF header (12), the format chunk (24) and the data chunk's header (8).
    // The length is tested first because the fixed offsets used from here on depend on it.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        return fail("not a RIFF WAVE file");
    }
    // The stored size leaves out the eight bytes of the id and the size itself.
    if (LittleEndian(bytes, 4, 4) != bytes.size() - 8) {
        return fail("RIFF size does not match the file");
    }
    if (bytes.compare(12, 4, "fmt ") != 0 || LittleEndian(bytes, 16, 4) != 16) {
        return fail("no plain format chunk");
    }
    PcmWav wav;
    wav.sampleRate = static_cast<int>(LittleEndian(bytes, 24, 4));
    // Offset 20 holds the format code, where 1 is integer PCM, 22 the channel count and 34 the
    // bits per sample.
    if (LittleEndian(bytes, 20, 2) != 1 || LittleEndian(bytes, 22, 2) != 1 ||
        LittleEndian(bytes, 34, 2) != 16) {
        return fail("not 16-bit mono PCM");
    }
    if (wav.sampleRate != 22050 && wav.sampleRate != 44100) {
        return fail("unexpected sample rate");
    }
    // A 16-bit mono sample takes 2 bytes, so 44100 samples a second need a byte rate of 88200.
    if (LittleEndian(bytes, 28, 4) != static_cast<std::uint32_t>(wav.sampleRate) * 2 ||
        LittleEndian(bytes, 32, 2) != 2) {
        return fail("byte rate or block size wrong");
    }
    const std::uint32_t dataBytes = LittleEndian(bytes, 40, 4);
    // An even size matters to the loop below, which reads two bytes at a time up to the end of the
    // file.
    if (bytes.compare(36, 4, "data") != 0 || dataBytes != bytes.size() - 44 || dataBytes % 2 != 0) {
        return fail("data chunk does not fill the file");
    }
    for (std::size_t at = 44; at < bytes.size(); at += 2) {
        wav.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, at, 2)));
    }
    return wav;
}

// Looks beside the running test program, so the current folder does not matter. The /proc link
// makes this specific to Linux.
fs::path GeneratorProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "zandrel_sound_generator";
}

// Waits for the generator to finish and returns its exit code. The result is -1 if it could not be
// started or was ended by a signal.
int RunGenerator(const std::vector<std::string>& arguments) {
    const std::string program = GeneratorProgram().string();
    std::vector<char*> argv;
    // The array only points into program and arguments, which both outlive the call. The program's
    // own name comes first and a null pointer ends the list, as the child expects.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SoundGeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(GeneratorProgram())) << GeneratorProgram();
        std::string pattern = (fs::temp_directory_path() / "zandrel-sounds-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string. The
        // folder is remembered only once it exists.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        // TearDown runs even when SetUp stops early. An empty path then means that there is no
        // folder to remove.
        if (!folder_.empty()) {
            fs::remove_all(folder_);
        }
    }

    fs::path folder_;
};

TEST_F(SoundGeneratorTest, WritesEverySoundAsShortCleanPcm) {
    // The test does not create "out", so the generator has to make the folder itself.
    ASSERT_EQ(RunGenerator({(folder_ / "out").string()}), 0);
    for (const auto& expected : kSounds) {
        SCOPED_TRACE(expected.fileName);
        std::string why;
        const auto wav = ReadPcmWav(ReadAll(folder_ / "out" / expected.fileName), &why);
        ASSERT_TRUE(wav.has_value()) << why;
        EXPECT_GE(wav->Seconds(), 0.02);
        EXPECT_LE(wav->Seconds(), expected.longestSeconds);

        int peak = 0;
        for (std::int16_t sample : wav->samples) {
            // The peak is the largest distance from zero in either direction. Held as an int,
            // -32768 counts as 32768 and fails the clipping limit.
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        EXPECT_GT(peak, 6000) << "too quiet to hear";
        EXPECT_LT(peak, 32767) << "clipped";
        // Faded in and out, so starting and stopping makes no click.
        EXPECT_LT(std::abs(wav->samples.front()), 100);
        EXPECT_LT(std::abs(wav->samples.back()), 100);
    }
    // The empty braces stand for the end iterator. Every expected file has been read by now, so an
    // equal count means that nothing else was written.
    const auto written = std::distance(fs::directory_iterator(folder_ / "out"), {});
    EXPECT_EQ(written, static_cast<long>(std::size(kSounds)));
}

TEST_F(SoundGeneratorTest, EverySoundIsDifferent) {
    ASSERT_EQ(RunGenerator({folder_.string()}), 0);
    std::vector<std::string> contents;
    for (const auto& expected : kSounds) {
        contents.push_back(ReadAll(folder_ / expected.fileName));
    }
    for (std::size_t a = 0; a < contents.size(); ++a) {
        // Starting after a compares each pair once and no sound with itself: 120 pairs for the 16
        // sounds.
        for (std::size_t b = a + 1; b < contents.size(); ++b) {
            EXPECT_NE(contents[a], contents[b])
                << kSounds[a].fileName << " and " << kSounds[b].fileName;
        }
    }
}

TEST_F(SoundGeneratorTest, RebuildingGivesTheSameFiles) {
    // Separate folders make the second run write its own files instead of finding those of the
    // first.
    ASSERT_EQ(RunGenerator({(folder_ / "first").string()}), 0);
    ASSERT_EQ(RunGenerator({(folder_ / "second").string()}), 0);
    for (const auto& expected : kSounds) {
        EXPECT_EQ(ReadAll(folder_ / "first" / expected.fileName),
                  ReadAll(folder_ / "second" / expected.fileName))
            << expected.fileName;
    }
}

TEST_F(SoundGeneratorTest, RefusesToRunWithoutAFolder) {
    EXPECT_NE(RunGenerator({}), 0);
}

}  // namespace
}  // namespace zandrel

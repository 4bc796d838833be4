/*
 * Checks how a folder of WAV files becomes a library of sounds, looked up by name without regard
 * to case, and which output format suits them together. Tests first write the files, then load the
 * folder and ask for sounds by name. Files that hold no usable sound are left out without failing
 * the load.
 */
#include "shell/sound_library.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "players/temp_folder.h"
#include "support/wav_bytes.h"

namespace zandrel {
namespace {

using testing::Riff;
using testing::Silence;
using testing::TempFolder;
using testing::WavChunk;
using testing::WavFormat;
using testing::WriteFile;
using testing::WriteSilentWav;

// SetUp does not load, so that a test can add files of its own first; what is written after Load()
// would not be in the library.
class SoundFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(WriteSilentWav(folder_ / "ClickBg.wav", 40));
        ASSERT_TRUE(WriteSilentWav(folder_ / "Shim.wav", 250));
        ASSERT_TRUE(WriteSilentWav(folder_ / "UPGO4.WAV", 120));
        // Holds a real sound under another extension, so only its name can keep it out.
        ASSERT_TRUE(WriteSilentWav(folder_ / "notes.txt", 80));
    }

    // Load() must have run, as library_ is empty until then. The -1 for a missing sound cannot be
    // mistaken for a length.
    int LengthOf(const char* name) const {
        const auto sound = library_->Find(name);
        return sound ? sound->DurationMilliseconds() : -1;
    }

    void Load() { library_ = SoundLibrary::LoadFolder(folder_.path().string()); }

    TempFolder folder_;
    std::optional<SoundLibrary> library_;
};

TEST_F(SoundFolderTest, FindsAFileWhateverTheCaseOfItsName) {
    Load();
    for (const char* asked : {"ClickBg.wav", "CLICKBG.WAV", "Clickbg.wav", "clickbg.wav"}) {
        EXPECT_EQ(LengthOf(asked), 40) << asked;
    }
    EXPECT_EQ(LengthOf("UpGo4.wav"), 120);
    EXPECT_EQ(LengthOf("shim.WAV"), 250);
    for (const char* absent : {"ClickBg.wa", "ClickBg", "bgclick.wav", "notes.txt", ""}) {
        EXPECT_EQ(library_->Find(absent), nullptr) << absent;
    }
    // ClickBg.wav, Shim.wav and UPGO4.WAV; the extension counts in either case.
    EXPECT_EQ(library_->Size(), 3u);
}

TEST_F(SoundFolderTest, LeavesOutWhatIsNoSound) {
    ASSERT_TRUE(WriteFile(folder_ / "Error.wav", "RIFF but nothing more"));
    ASSERT_TRUE(WriteFile(folder_ / "empty.wav", ""));
    // 20 bytes hold the 12-byte RIFF header and the 8-byte header of the format chunk, but none of
    // the format itself.
    ASSERT_TRUE(WriteFile(folder_ / "cut.wav", Riff(WavFormat(8000, 1, 8)).substr(0, 20)));
    // A folder may carry a sound's name too, and must not be taken for a file.
    std::filesystem::create_directory(folder_ / "Folder.wav");
    Load();
    for (const char* left : {"Error.wav", "empty.wav", "cut.wav", "Folder.wav"}) {
        EXPECT_EQ(library_->Find(left), nullptr) << left;
    }
    EXPECT_EQ(LengthOf("ClickBg.wav"), 40);
}

// Capital B sorts before small b, so Bloop.wav with its 90 ms is kept and the later spelling does
// not replace it. The two files exist side by side only where the file system tells case apart.
TEST_F(SoundFolderTest, OfTwoSpellingsOfOneNameTheFirstInNameOrderWins) {
    ASSERT_TRUE(WriteSilentWav(folder_ / "Bloop.wav", 90));
    ASSERT_TRUE(WriteSilentWav(folder_ / "bloop.wav", 30));
    Load();
    EXPECT_EQ(LengthOf("BLOOP.wav"), 90);
}

// Bloop.wav comes first in name order but cannot be read as a sound, so it must not hold the name
// against the good file after it.
TEST_F(SoundFolderTest, ADamagedSpellingGivesWayToAGoodOne) {
    ASSERT_TRUE(WriteFile(folder_ / "Bloop.wav", "damaged"));
    ASSERT_TRUE(WriteSilentWav(folder_ / "bloop.wav", 30));
    Load();
    EXPECT_EQ(LengthOf("Bloop.wav"), 30);
}

TEST(SoundLibrary, AFolderThatCannotBeReadGivesNoSounds) {
    const TempFolder folder;
    const SoundLibrary library = SoundLibrary::LoadFolder((folder / "absent").string());
    EXPECT_EQ(library.Size(), 0u);
    EXPECT_EQ(library.Find("deal.wav"), nullptr);
}

struct FormatCase {
    const char* name;
    std::vector<std::pair<std::uint32_t, std::uint16_t>> files;  // rate, channels
    int expectedRate;
    int expectedChannels;
};

class CommonFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CommonFormatTest, FollowsMostOfTheSounds) {
    const TempFolder folder;
    int n = 0;
    for (const auto& [rate, channels] : GetParam().files) {
        const std::string name = "sound" + std::to_string(n++) + ".wav";
        // At 16 bits, 4 bytes for each channel make two frames, whatever the channel count.
        ASSERT_TRUE(WriteFile(folder / name, Riff(WavFormat(rate, channels, 16) +
                                                  WavChunk("data", Silence(4u * channels)))));
    }
    const auto format = SoundLibrary::LoadFolder(folder.path().string()).CommonFormat();
    EXPECT_EQ(format.sampleRate, GetParam().expectedRate);
    EXPECT_EQ(format.channels, GetParam().expectedChannels);
}

// In mostWin two of three files have a rate of 22050, which decides the rate, yet the single
// stereo file is enough for two channels. Six channels are brought down to two, and an empty
// folder still gives a usable format.
INSTANTIATE_TEST_SUITE_P(
    Folders, CommonFormatTest,
    ::testing::Values(FormatCase{"none", {}, 44100, 1},
                      FormatCase{"allAlike", {{44100, 1}, {44100, 1}}, 44100, 1},
                      FormatCase{"mostWin", {{22050, 1}, {22050, 1}, {48000, 2}}, 22050, 2},
                      FormatCase{"atMostStereo", {{8000, 6}}, 8000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel

/*
 * Checks the mixer that turns played sounds into blocks of output samples. Play() makes a sound
 * current and numbers the start; Render() fills a block and returns the number of the start whose
 * first frame lies in it, or 0. A new sound takes over at once while the one before fades out
 * beneath it, so up to two sounds are summed. The tests also cover conversion of rate and channels
 * to the output set by SetOutput().
 */
#include "shell/sound_mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel {
namespace {

std::shared_ptr<const PcmSound> Sound(int rate, int channels, std::vector<float> samples) {
    return std::make_shared<const PcmSound>(PcmSound{rate, channels, std::move(samples)});
}

// A constant level makes any gain or mixing visible directly in the output values.
std::shared_ptr<const PcmSound> Level(float level, int frames, int rate = 44100) {
    return Sound(rate, 1, std::vector<float>(static_cast<std::size_t>(frames), level));
}

std::vector<float> Render(SoundMixer& mixer, std::size_t samples,
                          std::uint64_t* started = nullptr) {
    // 99 lies far outside full scale, so a sample that the mixer fails to write shows up in the
    // comparison.
    std::vector<float> out(samples, 99.0f);
    const std::uint64_t start = mixer.Render(out);
    if (started != nullptr) {
        *started = start;
    }
    return out;
}

TEST(SoundMixer, PlaysASoundOfItsOwnFormatSampleForSampleThenSilence) {
    SoundMixer mixer;
    mixer.SetOutput(44100, 1);
    EXPECT_EQ(mixer.Play(Sound(44100, 1, {0.1f, -0.2f, 0.3f})), 1u);
    std::uint64_t started = 0;
    EXPECT_EQ(Render(mixer, 5, &started), (std::vector<float>{0.1f, -0.2f, 0.3f, 0, 0}));
    EXPECT_EQ(started, 1u);
    EXPECT_EQ(Render(mixer, 3, &started), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(started, 0u);
}

TEST(SoundMixer, TellsWhichBlockHoldsTheFirstFrameOfEachStart) {
    SoundMixer mixer;
    std::uint64_t started = 0;
    Render(mixer, 4, &started);
    EXPECT_EQ(started, 0u) << "nothing played yet";
    mixer.Play(Level(0.5f, 10));
    mixer.Play(Level(0.25f, 10));
    Render(mixer, 4, &started);
    EXPECT_EQ(started, 2u) << "the second start cut the first before it was heard";
    // The sound is still playing, with 6 of its 10 frames left, but its start was already
    // reported.
    Render(mixer, 4, &started);
    EXPECT_EQ(started, 0u);
}

TEST(SoundMixer, ANewSoundCutsTheOneBeforeWithAShortFade) {
    SoundMixer mixer;
    mixer.SetOutput(44100, 1);
    mixer.Play(Level(0.5f, 1000));
    Render(mixer, 10);
    mixer.Play(Level(0.25f, 1000));
    // The fade lasts two milliseconds: 88 frames at this rate.
    const std::vector<float> out = Render(mixer, 200);
    // The new sound enters at full level and the old one has not yet lost any: 0.5 + 0.25.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    for (std::size_t i = 1; i < 88; ++i) {
        EXPECT_LT(out[i], out[i - 1]) << "frame " << i;
        EXPECT_GT(out[i], 0.25f) << "frame " << i;
    }
    for (std::size_t i = 88; i < out.size(); ++i) {
        EXPECT_FLOAT_EQ(out[i], 0.25f) << "frame " << i;
    }
}

// Two of the 12 frames are left at the cut, so the old sound adds to frames 0 and 1 and is gone at
// frame 2, long before the fade would be over.
TEST(SoundMixer, ACutSoundThatEndsDuringItsFadeSimplyStops) {
    SoundMixer mixer;
    mixer.Play(Level(0.5f, 12));
    Render(mixer, 10);
    mixer.Play(Level(0.25f, 100));
    const std::vector<float> out = Render(mixer, 6);
    EXPECT_GT(out[1], 0.25f);
    EXPECT_FLOAT_EQ(out[2], 0.25f);
}

TEST(SoundMixer, KeepsTheSumOfASoundAndAFadingOneWithinFullScale) {
    SoundMixer mixer;
    mixer.Play(Level(0.9f, 100));
    Render(mixer, 1);
    mixer.Play(Level(0.9f, 100));
    // 0.9 + 0.9 would be 1.8, so the sum is limited to 1.
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 1.0f);
}

struct ChannelCase {
    const char* name;
    int soundChannels;
    std::vector<float> frame;
    int outputChannels;
    std::vector<float> expected;
};

class MixerChannelTest : public ::testing::TestWithParam<ChannelCase> {};

TEST_P(MixerChannelTest, SpreadsOrFoldsTheSoundsChannels) {
    const ChannelCase& c = GetParam();
    SoundMixer mixer;
    mixer.SetOutput(44100, c.outputChannels);
    mixer.Play(Sound(44100, c.soundChannels, c.frame));
    EXPECT_EQ(Render(mixer, c.expected.size()), c.expected);
}

// Mono goes to every output channel, and stereo to mono is the mean: (0.5 - 0.25) / 2 = 0.125.
// Stereo on four channels fills the first two and leaves the others silent.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MixerChannelTest,
    ::testing::Values(ChannelCase{"monoToStereo", 1, {0.5f}, 2, {0.5f, 0.5f}},
                      ChannelCase{"monoToSix", 1, {0.5f}, 6, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
                      ChannelCase{"stereoToMono", 2, {0.5f, -0.25f}, 1, {0.125f}},
                      ChannelCase{"stereoToStereo", 2, {0.5f, -0.25f}, 2, {0.5f, -0.25f}},
                      ChannelCase{"stereoToFour", 2, {0.5f, -0.25f}, 4, {0.5f, -0.25f, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundMixer, PlaysASoundOfAnotherRateAtItsOwnPitch) {
    SoundMixer mixer;
    mixer.SetOutput(44100, 1);
    mixer.Play(Sound(22050, 1, {0.0f, 0.5f, 1.0f}));
    // Each output frame moves half a source frame, with values between two frames interpolated.
    // Position 2.5 has no right neighbour, so the last value is held once more before silence.
    EXPECT_EQ(Render(mixer, 7), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.0f}));

    mixer.SetOutput(22050, 1);
    mixer.Play(Sound(44100, 1, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}));
    // Here each output frame moves two source frames, taking those at 0, 2 and 4.
    EXPECT_EQ(Render(mixer, 4), (std::vector<float>{0.1f, 0.3f, 0.5f, 0.0f}));
}

TEST(SoundMixer, StoppingSilencesBothThePlayingAndTheFadingSound) {
    SoundMixer mixer;
    mixer.Play(Level(0.5f, 100));
    Render(mixer, 1);
    mixer.Play(Level(0.25f, 100));
    mixer.Stop();
    // Set to 9 so that the 0 below has to come from Render(); a start stopped before it was heard
    // is not reported.
    std::uint64_t started = 9;
    EXPECT_EQ(Render(mixer, 3, &started), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(started, 0u);
}

TEST(SoundMixer, AnEmptySoundPlaysNothing) {
    SoundMixer mixer;
    mixer.Play(Sound(44100, 1, {}));
    EXPECT_EQ(Render(mixer, 3), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace zandrel

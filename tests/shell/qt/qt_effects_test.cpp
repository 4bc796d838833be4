/*
 * Checks which sounds make QtEffects wait, for how long, and that events are handled around a
 * wait. Most tests pass in a pause function that writes down the milliseconds instead of waiting,
 * so lengths can be compared exactly. A few use the real wait and measure it with a clock.
 */
#include "shell/qt/qt_effects.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <vector>

#include "shell/qt/paced_wait.h"
#include "support/wav_bytes.h"

namespace zandrel {
namespace {

class SoundFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // The three lengths differ, so a recorded pause tells which file was played.
        for (const auto& [name, milliseconds] :
             {std::pair{"ClickBg.wav", 40}, {"Shim.wav", 250}, {"UPGO4.WAV", 120}}) {
            ASSERT_TRUE(
                testing::WriteSilentWav(folder_.filePath(name).toStdString(), milliseconds));
        }
    }

    // Effects without a sound device, whose waits are written down instead of waited.
    QtEffects RecordingPauses() {
        // The pause function captures the fixture, so the effects must not outlive it.
        return QtEffects(
            folder_.path(), [this](int ms) { pauses_.push_back(ms); }, SoundEngine::Device::None);
    }

    QTemporaryDir folder_;
    std::vector<int> pauses_;
};

TEST_F(SoundFolderTest, AMissingFileCostsNoWait) {
    QtEffects effects = RecordingPauses();
    effects.PlaySoundEffect("NoSuchSound.wav", SoundMode::ToEnd);
    effects.PlayTransitionSound("NoSuchSound.wav");
    EXPECT_TRUE(pauses_.empty());
}

TEST_F(SoundFolderTest, PlayingToTheEndWaitsTheFilesOwnLength) {
    QtEffects effects = RecordingPauses();
    // The names are asked for in a different case from the files on disk, so this also needs a
    // lookup that ignores case, even where the file system does not.
    effects.PlaySoundEffect("shim.WAV", SoundMode::ToEnd);
    effects.PlayTransitionSound("clickbg.wav");
    effects.PlaySoundEffect("UpGo4.wav", SoundMode::ToEnd);
    EXPECT_EQ(pauses_, (std::vector<int>{250, 40, 120}));
}

TEST_F(SoundFolderTest, PlayingInTheBackgroundDoesNotWait) {
    QtEffects effects = RecordingPauses();
    effects.PlaySoundEffect("Shim.wav", SoundMode::Background);
    EXPECT_TRUE(pauses_.empty());
}

TEST_F(SoundFolderTest, ASoundCutShortByTheNextStillLetsTheNextPlayToItsEnd) {
    QtEffects effects = RecordingPauses();
    effects.PlaySoundEffect("Shim.wav", SoundMode::Background);
    effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    // Neither 250 nor what was left of it appears: the background sound adds no pause, and each
    // later sound waits its own 40.
    EXPECT_EQ(pauses_, (std::vector<int>{40, 40}));
}

// Whether or not the machine has an audio device, a sound played to its end returns
// after its own length and never hangs waiting for the device.
TEST_F(SoundFolderTest, PlayingForRealReturnsAfterTheSoundsLength) {
    // Uses the constructor's own defaults for the pause and the device in place of the recorded
    // ones.
    QtEffects effects(folder_.path());
    QElapsedTimer clock;
    clock.start();
    effects.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
    effects.PlaySoundEffect("Shim.wav", SoundMode::Background);
    // Only the 40 milliseconds of the first sound are certain to pass, as the second plays in the
    // background. The upper limit is wide because it is there to catch a hang, not to measure
    // speed.
    EXPECT_GE(clock.elapsed(), 40);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST(WaitMilliseconds, RoundsToTheNearestHalvesToEven) {
    // The ties are exact in binary, so they test the rounding itself: 0.0625 s is 62.5 ms and goes
    // to 62, 0.1875 s is 187.5 and goes to 188, 0.3125 s is 312.5 and goes to 312. A negative time
    // gives 0.
    const std::pair<float, int> cases[] = {
        {0.0f, 0},      {0.001f, 1},    {0.05f, 50},     {1.0f, 1000}, {0.0625f, 62},
        {0.1875f, 188}, {0.3125f, 312}, {0.0078125f, 8}, {-0.5f, 0},   {0.0004f, 0},
    };
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(WaitMilliseconds(seconds), expected) << seconds;
    }
}

TEST_F(SoundFolderTest, WaitSecondsPausesTheRoundedTimeAndPumpsEventsAroundIt) {
    bool ranBefore = false;
    bool ranAfter = false;
    QtEffects effects(
        folder_.path(),
        [&](int ms) {
            EXPECT_TRUE(ranBefore) << "events waiting before the pause are handled first";
            pauses_.push_back(ms);
            // Queued from inside the pause, so it can run only if events are handled again
            // afterwards.
            QTimer::singleShot(0, [&] { ranAfter = true; });
        },
        SoundEngine::Device::None);
    QTimer::singleShot(0, [&] { ranBefore = true; });
    effects.WaitSeconds(0.0625f);
    EXPECT_EQ(pauses_, std::vector<int>{62});
    EXPECT_TRUE(ranAfter) << "events raised during the pause are handled before returning";
}

TEST_F(SoundFolderTest, WaitingNoTimeOnlyHandlesEvents) {
    QtEffects effects = RecordingPauses();
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    effects.WaitSeconds(0);
    // A zero wait does not call the pause function at all, not even with 0.
    EXPECT_TRUE(pauses_.empty());
    EXPECT_TRUE(ran);
}

TEST(PauseWhilePainting, KeepsHandlingEventsWhileItWaits) {
    bool fired = false;
    // Due well inside the 60 milliseconds, so a plain sleep would leave it unfired.
    QTimer::singleShot(5, [&] { fired = true; });
    QElapsedTimer clock;
    clock.start();
    PauseWhilePainting(60);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsed(), 60);
    EXPECT_LT(clock.elapsed(), 10000);
}

}  // namespace
}  // namespace zandrel

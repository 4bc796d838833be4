/*
 * Checks how SoundAwareEffects, wrapped round another effects object, follows a sound switch given
 * as a function. PlayIfSoundOn plays or stays silent, PlayOrWait plays or waits instead, and the
 * plain calls go through whatever the switch says. RecordingEffects stands behind the wrapper and
 * turns each call that reaches it into a line of text, which the tests compare in order.
 */
#include "common/sound_aware_effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

// One row of the table: act makes the calls and script lists the lines they must leave, an empty
// one meaning that nothing got through. The name becomes part of the test's name, so it must be
// unique and hold only letters, digits or underscores.
struct SwitchCase {
    const char* name;
    bool soundOn;
    std::function<void(SoundAwareEffects&)> act;
    std::vector<std::string> script;
};

class SoundSwitchTable : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SoundSwitchTable, ReachesTheSeamAsTheSwitchSays) {
    // Declared before the wrapper so that it outlives it.
    RecordingEffects recorded;
    const bool soundOn = GetParam().soundOn;
    SoundAwareEffects effects(recorded, [soundOn] { return soundOn; });
    GetParam().act(effects);
    EXPECT_EQ(recorded.Script(), GetParam().script);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, SoundSwitchTable,
    ::testing::Values(SwitchCase{"PlayedWithSoundOn",
                                 true,
                                 [](SoundAwareEffects& e) { e.PlayIfSoundOn("Bloop.wav"); },
                                 {"sound Bloop.wav"}},
                      SwitchCase{"SilentWithSoundOff",
                                 false,
                                 [](SoundAwareEffects& e) { e.PlayIfSoundOn("Bloop.wav"); },
                                 {}},
                      SwitchCase{"KeepsItsModeWithSoundOn",
                                 true,
                                 [](SoundAwareEffects& e) {
                                     // The mode must survive the wrapper: Background is recorded
                                     // as "sound-async", while a call without a mode gives
                                     // "sound".
                                     e.PlayIfSoundOn("ding.wav", SoundMode::Background);
                                 },
                                 {"sound-async ding.wav"}},
                      SwitchCase{"PlaysInsteadOfWaitingWithSoundOn",
                                 true,
                                 [](SoundAwareEffects& e) { e.PlayOrWait("deal.wav", 0.05f); },
                                 {"sound deal.wav"}},
                      SwitchCase{"WaitsInsteadOfPlayingWithSoundOff",
                                 false,
                                 [](SoundAwareEffects& e) { e.PlayOrWait("deal.wav", 0.05f); },
                                 {"wait 0.05"}},
                      // The seam's own calls are not the switch's business.
                      SwitchCase{"PassesThePlainSoundThroughWithSoundOff",
                                 false,
                                 [](SoundAwareEffects& e) {
                                     // Four calls with the switch off must give four lines in the
                                     // same order.
                                     e.PlaySoundEffect("ClickBg.wav", SoundMode::ToEnd);
                                     e.PlayTransitionSound("whoosh.wav");
                                     e.WaitSeconds(0.5f);
                                     e.ShowMessage(Notice("text", "Title"));
                                 },
                                 {"sound ClickBg.wav", "transition whoosh.wav", "wait 0.5",
                                  "message Title: text"}}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST(SoundAwareEffects, AsksTheSwitchAtEveryCall) {
    RecordingEffects recorded;
    bool soundOn = true;
    // Captured by reference, so the change below reaches the switch. A wrapper that asked only
    // once would record two sounds instead of a sound and a wait.
    SoundAwareEffects effects(recorded, [&soundOn] { return soundOn; });
    effects.PlayOrWait("buttup.wav", 0.05f);
    soundOn = false;
    effects.PlayOrWait("buttup.wav", 0.05f);
    EXPECT_FALSE(effects.SoundOn());
    EXPECT_EQ(recorded.Script(), (std::vector<std::string>{"sound buttup.wav", "wait 0.05"}));
}

TEST(SoundAwareEffects, AnswersTheMessageAsTheSeamDoes) {
    RecordingEffects recorded;
    // Queued before the question is asked; the wrapper must hand back this very answer, even with
    // sound off.
    recorded.AnswerNext(MessageAnswer::No);
    SoundAwareEffects effects(recorded, [] { return false; });
    EXPECT_EQ(effects.ShowMessage(Question("Sure?", "Exit Game?")), MessageAnswer::No);
}

}  // namespace
}  // namespace zandrel

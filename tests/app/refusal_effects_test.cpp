/*
 * Checks what a refused play and a royal flush make heard, with sound on and off. Each case marks
 * its cards, clears the recorded effects and right-clicks, so the script compared holds only what
 * the play itself caused. Refusals must also add the expected failed actions and seconds while
 * leaving marks and score alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "support/board_text.h"

namespace zandrel::testing {
namespace {

// Three refusals on one board: two nines far apart, a two and a seven that make
// no hand, and a joker with two eights.
constexpr std::string_view kRefusalBoard =
    "X  8C 8D KS 7C 3D JH QS\n"
    "9H 4C 2D 9S 2C 7H 5C 6D";

// `marks` lists the cards to click, separated by spaces, with X for the joker. `name` becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct RefusalCase {
    const char* name;
    const char* marks;
    bool soundOn;
    std::vector<std::string> script;  // a message by its title alone
    int failedActions;
    int secondsCharged;
};

// Lets GoogleTest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const RefusalCase& c) {
    return out << c.name;
}

class RefusalEffects : public MainWindowTest, public ::testing::WithParamInterface<RefusalCase> {};

// The sounds, the note on jokers and the failed actions of a refused play are
// the window's own, in the order the rules have always made them.
TEST_P(RefusalEffects, HeardInOrderCountedAndCharged) {
    const RefusalCase& refusal = GetParam();
    LoadBoard(kRefusalBoard, refusal.soundOn);
    std::istringstream in(refusal.marks);
    int marked = 0;
    for (std::string card; in >> card; ++marked) {
        // X names no single card, so it is mapped to the id of the first joker on the board.
        LeftClick(card == "X" ? kFirstDealtJoker : CardFromText(card));
    }
    effects.Clear();
    // Only the difference is checked, so time already on the clock does not matter.
    const int secondsBefore = window->tally().gblElapsedSeconds;
    RightClick();

    std::vector<std::string> script;
    for (const RecordingEffects::Call& call : effects.calls()) {
        script.push_back(call.kind == RecordingEffects::Call::Kind::Message
                             ? "message " + call.message.title
                             : call.Describe());
    }
    EXPECT_EQ(script, refusal.script);
    EXPECT_EQ(window->table().FailedPlayCount(), refusal.failedActions);
    EXPECT_EQ(window->tally().gblElapsedSeconds - secondsBefore, refusal.secondsCharged);
    EXPECT_EQ(window->board().gblSelectedCount, marked) << "the marks stay";
    EXPECT_EQ(window->tally().gblGameScore, 0);
}

// Cards that do not touch count once, touching cards that make no hand count twice. The joker case
// also costs 50 seconds, and its message appears even with sound off, when only the error sound
// drops out.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalEffects,
    ::testing::Values(
        RefusalCase{"NotTouching", "9H 9S", true, {"sound Error.wav"}, 1, 0},
        RefusalCase{"NotTouchingInSilence", "9H 9S", false, {}, 1, 0},
        RefusalCase{"NotAHand", "2C 7H", true, {"sound Error.wav"}, 2, 0},
        RefusalCase{"NotAHandInSilence", "2C 7H", false, {}, 2, 0},
        RefusalCase{
            "JokerAmongThree", "X 8C 8D", true, {"message About Jokers", "sound Error.wav"}, 2, 50},
        RefusalCase{"JokerAmongThreeInSilence", "X 8C 8D", false, {"message About Jokers"}, 2, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is whether sound is on.
class RoyalFlushDing : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RoyalFlushDing, RingsFirstAndOnlyWithSoundOn) {
    const bool soundOn = GetParam();
    LoadBoard("AS KS QS JS 10S 2D 5C 8H\n2C 7H 4D 9C 3H 2H 6C 9D", soundOn);
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    effects.Clear();
    RightClick();
    const std::vector<std::string> sounds = effects.Sounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "ding.wav"), soundOn ? 1 : 0);
    if (soundOn) {
        // Stops the test on an empty script, where `front` would be undefined.
        ASSERT_FALSE(effects.Script().empty());
        EXPECT_EQ(effects.Script().front(), "sound ding.wav") << "before anything else";
    }
    // The score is the same either way: sound changes only what is heard.
    EXPECT_EQ(window->tally().gblGameScore, 2000);
}

INSTANTIATE_TEST_SUITE_P(Sound, RoyalFlushDing, ::testing::Bool());

}  // namespace
}  // namespace zandrel::testing

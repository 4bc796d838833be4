/*
 * Checks how PlayerPreferences keeps the sound box, the pop-ups menu item and the player's record
 * in step. The fixture builds the two controls, then hands them over with hooks and effects that
 * do no real work but write each call into one list, story. Because sounds, waits, saves and the
 * quick start land in the same list, comparing it checks their order as well as their number.
 * Tests set the record, apply it, usually clear the list, and then act.
 */
#include "players/qt/player_preferences.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "players/player_record.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

// The tests change player by plain assignment and then apply it, which works because
// PlayerPreferences looks at this very object. The box and the menu item are children of strip,
// which deletes them.
class PlayerPreferencesTest : public ::testing::Test {
  protected:
    PlayerPreferencesTest() {
        chkSound = new QCheckBox("Use &Sound Effects", &strip);
        // Hidden at first, so the tests can tell that applying the preferences brings the box into
        // view.
        chkSound->hide();
        MenuFileUseHandPopups = new QAction("Use Hand Definition Pop-ups", &strip);
        MenuFileUseHandPopups->setCheckable(true);
        // Checked before PlayerPreferences exists, so this change runs no handling and leaves
        // story empty.
        MenuFileUseHandPopups->setChecked(true);
        player.gblPlayerName = "Ann";
        effects.onCall = [this](const RecordingEffects::Call& call) {
            story.push_back(call.Describe());
        };
        PreferenceHooks hooks;
        hooks.savePlayerRecord = [this] { Note("save"); };
        hooks.openQuickStart = [this] { Note("quick start"); };
        // Asked at the time of each click, so a test may set busy after the object is built.
        hooks.busy = [this] { return busy; };
        preferences = new PlayerPreferences(*chkSound, *MenuFileUseHandPopups, player, effects,
                                            std::move(hooks));
    }

    void Note(const std::string& what) { story.push_back(what); }

    QWidget strip;
    QCheckBox* chkSound = nullptr;
    QAction* MenuFileUseHandPopups = nullptr;
    PlayerPreferences* preferences = nullptr;
    bool busy = false;
    PlayerRecord player;
    RecordingEffects effects;
    std::vector<std::string> story;
};

struct ApplyCase {
    bool soundOn;
    bool showInstructions;
    bool handPopups;
};

// Spells out all three switches, which keeps the eight test names distinct: true, false, true
// gives SoundNoQuickStartPopUps.
std::string CaseName(const ApplyCase& c) {
    return std::string(c.soundOn ? "Sound" : "Silent") +
           (c.showInstructions ? "QuickStart" : "NoQuickStart") +
           (c.handPopups ? "PopUps" : "NoPopUps");
}

class ApplyPlayerPreferencesTest : public PlayerPreferencesTest,
                                   public ::testing::WithParamInterface<ApplyCase> {};

// The box starts unchecked, as the main window loads it: a player with sound on
// checks it, which runs its own handling (a click and a save).
TEST_P(ApplyPlayerPreferencesTest, WindowShowsThePlayersChoices) {
    const ApplyCase& c = GetParam();
    player.gblSoundOn = c.soundOn;
    player.gblShowInstructions = c.showInstructions;
    player.gblHandPopups = c.handPopups;
    preferences->ApplyPlayerPreferences();

    EXPECT_EQ(chkSound->isChecked(), c.soundOn);
    // The strip itself is not shown in this test, so isVisible() would be false whatever the box's
    // own state; this asks about the box within its parent.
    EXPECT_TRUE(chkSound->isVisibleTo(&strip));
    EXPECT_EQ(MenuFileUseHandPopups->isChecked(), c.handPopups);
    std::vector<std::string> expected;
    // The box starts unchecked, so a player without sound causes no change and no entry. The
    // pop-ups switch adds nothing in either case: setting its check mark from the record is not
    // treated as a choice.
    if (c.soundOn) {
        expected = {"sound Clickbg.wav", "save"};
    }
    // The half-second wait comes before the quick start opens, and both come after the sound
    // handling.
    if (c.showInstructions) {
        expected.push_back("wait 0.5");
        expected.push_back("quick start");
    }
    EXPECT_EQ(story, expected);
    // Applying runs the same handling as a click for the sound box, so this makes sure that it
    // wrote back the values it was given.
    EXPECT_EQ(player.gblSoundOn, c.soundOn);
    EXPECT_EQ(player.gblShowInstructions, c.showInstructions);
    EXPECT_EQ(player.gblHandPopups, c.handPopups);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCombination, ApplyPlayerPreferencesTest,
    ::testing::Values(ApplyCase{false, false, false}, ApplyCase{false, false, true},
                      ApplyCase{false, true, false}, ApplyCase{false, true, true},
                      ApplyCase{true, false, false}, ApplyCase{true, false, true},
                      ApplyCase{true, true, false}, ApplyCase{true, true, true}),
    [](const auto& info) { return CaseName(info.param); });

TEST_F(PlayerPreferencesTest, ABoxAlreadyShowingTheChoiceRunsNoHandling) {
    chkSound->setChecked(true);
    // Checking the box by code already caused a click and a save; these are dropped so that what
    // follows is measured alone.
    story.clear();
    player.gblSoundOn = true;
    player.gblShowInstructions = false;
    preferences->ApplyPlayerPreferences();
    EXPECT_TRUE(story.empty());
}

TEST_F(PlayerPreferencesTest, SwitchingPlayersTurnsTheBoxOffSilentlyAndSaves) {
    chkSound->setChecked(true);
    story.clear();
    player.gblSoundOn = false;
    player.gblShowInstructions = false;
    preferences->ApplyPlayerPreferences();
    EXPECT_FALSE(chkSound->isChecked());
    // The box really changes here, from on to off, so its handling runs and saves; the click is
    // left out because sound is now off.
    EXPECT_EQ(story, std::vector<std::string>{"save"});
}

TEST_F(PlayerPreferencesTest, ClickingTheSoundBoxSwitchesAndSavesTheChoice) {
    player.gblSoundOn = false;
    player.gblShowInstructions = false;
    preferences->ApplyPlayerPreferences();
    // The window has to be on show before a simulated mouse click is sent to the box.
    strip.show();
    story.clear();

    QTest::mouseClick(chkSound, Qt::LeftButton, {}, chkSound->rect().center());
    EXPECT_TRUE(player.gblSoundOn);
    EXPECT_EQ(story, (std::vector<std::string>{"sound Clickbg.wav", "save"}));

    story.clear();
    QTest::mouseClick(chkSound, Qt::LeftButton, {}, chkSound->rect().center());
    EXPECT_FALSE(player.gblSoundOn);
    EXPECT_EQ(story, std::vector<std::string>{"save"}) << "switching off is silent";
}

struct PopupsCase {
    const char* name;
    bool popupsBefore;
    bool soundOn;
    bool popupsAfter;
    // The entries expected after the menu item is triggered, without those caused by applying the
    // record.
    std::vector<std::string> story;
};

class HandPopupsMenuTest : public PlayerPreferencesTest,
                           public ::testing::WithParamInterface<PopupsCase> {};

TEST_P(HandPopupsMenuTest, MenuItemTogglesClicksAndSaves) {
    const PopupsCase& c = GetParam();
    player.gblHandPopups = c.popupsBefore;
    player.gblSoundOn = c.soundOn;
    player.gblShowInstructions = false;
    // Brings the check mark in line with the record first. Triggering flips the mark, so
    // popupsAfter holds only if the mark started from popupsBefore.
    preferences->ApplyPlayerPreferences();
    story.clear();

    MenuFileUseHandPopups->trigger();

    EXPECT_EQ(player.gblHandPopups, c.popupsAfter);
    EXPECT_EQ(MenuFileUseHandPopups->isChecked(), c.popupsAfter);
    EXPECT_EQ(story, c.story);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, HandPopupsMenuTest,
    ::testing::Values(PopupsCase{"OffWithSound", true, true, false, {"sound Clickbg.wav", "save"}},
                      PopupsCase{"OnWithSound", false, true, true, {"sound Clickbg.wav", "save"}},
                      PopupsCase{"OffSilently", true, false, false, {"save"}},
                      PopupsCase{"OnSilently", false, false, true, {"save"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A click while a play or a deal is running is taken at once, so a noisy deal
// can be silenced; the click of switching sound back on plays beside the
// sequence instead of holding it up.
TEST_F(PlayerPreferencesTest, ChangesDuringASequenceAreTakenAtOnce) {
    player.gblSoundOn = true;
    player.gblHandPopups = true;
    player.gblShowInstructions = false;
    preferences->ApplyPlayerPreferences();
    strip.show();
    story.clear();
    busy = true;

    QTest::mouseClick(chkSound, Qt::LeftButton, {}, chkSound->rect().center());
    // Sound was switched off by the click before, so this change adds a save and no sound. In the
    // other order a click would be heard first.
    MenuFileUseHandPopups->trigger();
    EXPECT_FALSE(chkSound->isChecked());
    EXPECT_FALSE(MenuFileUseHandPopups->isChecked());
    EXPECT_FALSE(player.gblSoundOn);
    EXPECT_FALSE(player.gblHandPopups);
    EXPECT_EQ(story, (std::vector<std::string>{"save", "save"}));

    story.clear();
    QTest::mouseClick(chkSound, Qt::LeftButton, {}, chkSound->rect().center());
    EXPECT_TRUE(player.gblSoundOn);
    // While busy the sound is started in its asynchronous form; when nothing is running the same
    // click gives a plain sound entry.
    EXPECT_EQ(story, (std::vector<std::string>{"sound-async Clickbg.wav", "save"}));
}

// Pop-ups switched off by one player, then another player chosen and the first one
// again: the check mark shows what each of them keeps.
TEST_F(PlayerPreferencesTest, SwitchingPlayersShowsEachPlayersCheckMark) {
    PlayerRecord ann = player;
    ann.gblShowInstructions = false;
    PlayerRecord bob = ann;
    bob.gblPlayerName = "Bob";

    player = ann;
    preferences->ApplyPlayerPreferences();
    EXPECT_TRUE(MenuFileUseHandPopups->isChecked());
    MenuFileUseHandPopups->trigger();
    // The menu item changed player, not the copy, so the copy is refreshed before Bob takes over;
    // otherwise Ann's choice would be lost.
    ann = player;
    EXPECT_FALSE(ann.gblHandPopups);

    player = bob;
    preferences->ApplyPlayerPreferences();
    // Bob's record was copied before Ann's change, so the mark has to come back on.
    EXPECT_TRUE(MenuFileUseHandPopups->isChecked());

    player = ann;
    preferences->ApplyPlayerPreferences();
    EXPECT_FALSE(MenuFileUseHandPopups->isChecked());
}

}  // namespace
}  // namespace zandrel

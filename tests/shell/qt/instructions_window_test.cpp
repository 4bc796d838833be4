/*
 * Runs the quick start window for real, modally, with its host callbacks and effects replaced by
 * recorders. Load builds the window from the fixture's main window, player record and effects, and
 * tests set the player's fields before calling it. RunModal then shows the window, lets a timer
 * close the example windows that come up, and hands over to the test's own steps, which have to
 * close the quick start again. Host calls and example openings go into one shared list in the
 * order they happen, so a test can check what came before what. What closing did is read
 * afterwards from the player record and the counters.
 */
#include "shell/qt/instructions_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "players/player_record.h"
#include "shell/qt/example_window.h"
#include "support/qt/run_modal.h"
#include "support/recording_effects.h"
#include "ui/link_label.h"
#include "ui/twips.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using testing::RecordingEffects;

class InstructionsWindowTest : public ::testing::Test {
  protected:
    // The player has a name from the start because the check box and the saving of the record
    // depend on one; the test without a player clears it before Load.
    InstructionsWindowTest() {
        mainWindow.setGeometry(100, 80, 800, 600);
        player.gblPlayerName = "Ann";
    }

    // The callbacks capture the fixture, and the window works on the fixture's own player record,
    // which is how tests see a changed preference. The returned window is a local of the test
    // body, so it is destroyed before the fixture members it uses.
    std::unique_ptr<frmInstructions> Load() {
        InstructionsHost host;
        host.coverBoard = [this](bool covered) { Note(covered ? "cover" : "uncover"); };
        // Keeps the address of the owner, so that a test can check it is the quick start window
        // itself and not some other widget.
        host.showHelpTips = [this](QWidget& owner) {
            helpOwners.push_back(&owner);
            Note("help tips");
        };
        // Counts as well as notes: the closing tests compare the number of saves, the order tests
        // read the list.
        host.savePlayerRecord = [this] {
            ++saves;
            Note("save");
        };
        return std::make_unique<frmInstructions>(mainWindow, player, effects, motion, host);
    }

    // Runs the quick start modally. Each example window that opens is counted and
    // closed with its own button; once the first one has gone, `act` runs while
    // the quick start is still open. A window that will not close in time is
    // hidden so the test can fail.
    void RunModal(frmInstructions& window, const std::function<void()>& act) {
        // Two timers: a timer does not fire again while its own slot runs, and `act`
        // may open an example that the other one has to close.
        QTimer closer;
        closer.setInterval(5);
        // Looks for an open example on each tick. The window and the fixture are captured by
        // reference, which holds because the timer is a local that dies when this run returns.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* example = OpenExample(window)) {
                // Counted and noted before the click, because once the example has gone the
                // condition below may let the test's steps run, and they read the count.
                ++examplesShown;
                Note("example");
                // The example's own button is pressed, so it goes away by the same route a player
                // would use.
                example->findChild<QAbstractButton*>("btnClose")->click();
            }
        });
        // Has to start before the modal run, which does not return until the quick start has gone;
        // the ticks arrive through the event loop running inside it.
        closer.start();
        // An example window still in existence is still being shown.
        testing::RunModal(
            window,
            [&] { return examplesShown > 0 && window.findChildren<frmExample*>().isEmpty(); }, act);
    }

    // Searches the quick start's children at any depth and passes over an example that exists but
    // is not on screen, so one is not counted before it is shown. Returns null when none is
    // visible.
    static frmExample* OpenExample(frmInstructions& window) {
        for (auto* example : window.findChildren<frmExample*>()) {
            if (example->isVisible()) {
                return example;
            }
        }
        return nullptr;
    }

    // The assertion leaves this helper and not the calling test, so after a missing link the test
    // goes on, already marked as failed. The click lands in the middle of the link.
    static void Click(frmInstructions& window, const char* name) {
        auto* link = window.findChild<LinkLabel*>(name);
        ASSERT_NE(link, nullptr) << name;
        QTest::mouseClick(link, Qt::LeftButton);
    }

    // Presses the window's button instead of calling close() on the window, which the quick start
    // refuses.
    static void Close(frmInstructions& window) {
        window.findChild<QAbstractButton*>("btnClose")->click();
    }

    static QCheckBox* Box(frmInstructions& window) {
        return window.findChild<QCheckBox*>("chkDoNotShow");
    }

    // The one list for host calls and examples alike; keeping them together is what makes their
    // relative order visible.
    void Note(const std::string& what) { story.push_back(what); }

    QWidget mainWindow;
    RecordingEffects effects;
    // Built from effects, so effects has to be declared above it.
    WindowMotion motion{effects};
    PlayerRecord player;
    std::vector<std::string> story;
    // Owners passed to the help callback, one entry per call; compared by address and not owned
    // here.
    std::vector<QWidget*> helpOwners;
    int saves = 0;
    // Runs on over several RunModal calls in one test; it is not set back between them.
    int examplesShown = 0;
};

TEST_F(InstructionsWindowTest, LoadsWithItsTextsNearTheTopLeftOfTheGame) {
    auto window = Load();
    EXPECT_EQ(window->windowTitle(), "Instructions (Quick Start)");
    // The offset is given in twips, 100 across and 200 down, and is measured from the outer frame
    // of the main window, so a title bar counts as part of it.
    EXPECT_EQ(window->pos(), mainWindow.frameGeometry().topLeft() +
                                 QPoint(TwipsToPixels(100), TwipsToPixels(200)));
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text(),
              "The object of the game is to identify poker hands within the deck of cards that "
              "has been dealt and evenly spread out face up.  Once a poker hand has been marked "
              "to play, the cards that make up the hand are removed, points are awarded, and any "
              "cards above them fall down to take their place.  If all the cards in a column are "
              "removed, the columns will shift to close the gap.");
    EXPECT_EQ(window->findChild<QLabel*>("Label3")->text(),
              "Never give up!!!  The game isn't over until there are no valid moves remaining -- "
              "and the computer will conveniently let you know if that has happened.  If you "
              "really get stuck, there are clever hints available from the \"View\" pull-down "
              "menu or on the tool bar (or just press Ctrl-H).");
    EXPECT_EQ(window->findChild<QLabel*>("lblShowExample")->text(),
              "Click here to view the example screen (again).");
    EXPECT_EQ(window->findChild<QLabel*>("lblHelpTips")->text(),
              "Click here to read additional tips in the Help System ...");
    EXPECT_EQ(window->findChild<QAbstractButton*>("btnClose")->text(), "&Close");
    // The index is part of the object name, parentheses included: i = 2 looks up
    // "lblBottomSeparator(2)".
    for (int i = 0; i < 4; ++i) {
        EXPECT_NE(window->findChild<QLabel*>(QString("lblBottomSeparator(%1)").arg(i)), nullptr);
    }
}

// The box asks the opposite of what the record stores, so checked is the reverse of
// showInstructions in both cases.
struct BoxCase {
    const char* name;
    bool showInstructions;
    bool checked;
};

class DoNotShowCaptionTest : public InstructionsWindowTest,
                             public ::testing::WithParamInterface<BoxCase> {};

TEST_P(DoNotShowCaptionTest, BoxIsCaptionedForThePlayerAndCheckedWhenTheyDeclined) {
    // Set before Load, so the window is built with the preference already in the record.
    player.gblShowInstructions = GetParam().showInstructions;
    auto window = Load();
    QCheckBox* box = Box(*window);
    // The window has not been shown, so isVisible() would be false for all its children;
    // isVisibleTo asks whether the box would appear along with the window.
    EXPECT_TRUE(box->isVisibleTo(window.get()));
    EXPECT_EQ(box->text(), "Do &not show these instructions again at startup for Ann");
    EXPECT_EQ(box->isChecked(), GetParam().checked);
}

// The case name becomes the end of the test's name, so a failure says which preference it was.
INSTANTIATE_TEST_SUITE_P(Preferences, DoNotShowCaptionTest,
                         ::testing::Values(BoxCase{"Wanted", true, false},
                                           BoxCase{"Declined", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The object of the game is read with the keys that play it.
TEST_F(InstructionsWindowTest, TheObjectIsReadWithTheKeysThatPlay) {
    auto window = Load();
    QLabel* text = window->findChild<QLabel*>("Label1");
    // The spoken name is the visible text followed by one more sentence about the keys, so a
    // change to the label's text has to carry through to it. Both sides become std::string so that
    // a failure prints readable text.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text)->text(QAccessible::Name).toStdString(),
              text->text().toStdString() +
                  " With the keyboard, the arrow keys move a frame from card to card, Space marks "
                  "or unmarks the framed card and Enter plays the marked cards; S reads the "
                  "score, M the marked cards and C the framed column.");
}

TEST_F(InstructionsWindowTest, AnAmpersandInANameIsShownNotTakenForAnAccessKey) {
    player.gblPlayerName = "Bill & Ben";
    auto window = Load();
    // In a caption a single & marks the next character as the access key and && shows one
    // ampersand. The name's & is therefore doubled, while the one before "not" stays single and
    // keeps its key.
    EXPECT_EQ(Box(*window)->text(),
              "Do &not show these instructions again at startup for Bill && Ben");
}

TEST_F(InstructionsWindowTest, WithNoPlayerTheBoxIsHiddenAndClosingAsksForTheQuickStart) {
    player.gblPlayerName.clear();
    // Starts out as declined, so that finding it true after closing proves the closing set it.
    player.gblShowInstructions = false;
    auto window = Load();
    EXPECT_FALSE(Box(*window)->isVisibleTo(window.get()));
    RunModal(*window, [&] { Close(*window); });
    EXPECT_TRUE(player.gblShowInstructions);
    EXPECT_EQ(saves, 0) << "there is no record to save";
}

// One way of closing the window. showInstructions is the stored preference beforehand, expected
// the one afterwards, and saves the number of times the record is written. checkBox is ignored
// when hideBox is set.
struct ClosingCase {
    const char* name;
    bool showInstructions;
    bool checkBox;
    bool hideBox;
    bool expected;
    int saves;
};

class ClosingPreferenceTest : public InstructionsWindowTest,
                              public ::testing::WithParamInterface<ClosingCase> {};

// With the box on show the new preference is the reverse of the tick, and the record is written
// when that differs from before. With the box hidden the preference stays as it was and nothing is
// written.
TEST_P(ClosingPreferenceTest, ClosingTakesThePreferenceFromTheBoxAndSavesAChange) {
    const ClosingCase& c = GetParam();
    player.gblShowInstructions = c.showInstructions;
    auto window = Load();
    if (c.hideBox) {
        window->HideDoNotShow();
    }
    // The box is set while the window is open, after loading has given it its first state, as a
    // player would do it.
    RunModal(*window, [&] {
        if (!c.hideBox) {
            Box(*window)->setChecked(c.checkBox);
        }
        Close(*window);
    });
    EXPECT_EQ(player.gblShowInstructions, c.expected);
    EXPECT_EQ(saves, c.saves);
}

// In TickedToDecline the record says true and the box is ticked, so the preference turns false and
// is saved once. In LeftTicked it was false already, so the same tick leaves it alone and saves
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ClosingPreferenceTest,
    ::testing::Values(ClosingCase{"TickedToDecline", true, true, false, false, 1},
                      ClosingCase{"LeftUnticked", true, false, false, true, 0},
                      ClosingCase{"UntickedToWantItBack", false, false, false, true, 1},
                      ClosingCase{"LeftTicked", false, true, false, false, 0},
                      ClosingCase{"HiddenKeepsWanted", true, false, true, true, 0},
                      ClosingCase{"HiddenKeepsDeclined", false, false, true, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstructionsWindowTest, HiddenBoxStaysHiddenForAPlayer) {
    auto window = Load();
    // Ann is the player here, so without this call the box would be on show.
    window->HideDoNotShow();
    EXPECT_FALSE(Box(*window)->isVisibleTo(window.get()));
}

TEST_F(InstructionsWindowTest, ExampleOpensOnceByItselfAndAgainForEveryClick) {
    auto window = Load();
    RunModal(*window, [&] {
        // One example has come up without a click before these steps run; RunModal waits for that.
        EXPECT_EQ(examplesShown, 1);
        // Coming back to the window after the example does not show it again.
        window->Activate();
        // Lets the event loop run for about six ticks of the closing timer, long enough for an
        // unwanted example to be seen and counted.
        QTest::qWait(30);
        EXPECT_EQ(examplesShown, 1);
        // The count is compared straight after the click, so the example must have come up and
        // been noticed by the time the click returns.
        Click(*window, "lblShowExample");
        EXPECT_EQ(examplesShown, 2);
        Click(*window, "lblShowExample");
        EXPECT_EQ(examplesShown, 3);
        Close(*window);
    });
    EXPECT_EQ(examplesShown, 3);
}

TEST_F(InstructionsWindowTest, EveryOpeningShowsTheExampleOnceMore) {
    auto window = Load();
    RunModal(*window, [&] { Close(*window); });
    EXPECT_EQ(examplesShown, 1);
    // The same window object is opened a second time. The count carries on from the first run, so
    // one example per opening makes two.
    RunModal(*window, [&] { Close(*window); });
    EXPECT_EQ(examplesShown, 2);
}

// script holds the effects expected while closing, in order, each as its kind followed by the file
// name.
struct SoundCase {
    const char* name;
    bool soundOn;
    std::vector<std::string> script;
};

class ClosingSoundTest : public InstructionsWindowTest,
                         public ::testing::WithParamInterface<SoundCase> {};

TEST_P(ClosingSoundTest, ClosingCoversTheBoardPlaysAndSlidesOutToTheLeft) {
    player.gblSoundOn = GetParam().soundOn;
    auto window = Load();
    QPoint before;
    RunModal(*window, [&] {
        before = window->pos();
        // Drops what opening the window recorded, including the first uncovering of the board, so
        // that the checks below see the closing alone.
        effects.Clear();
        story.clear();
        Close(*window);
    });
    EXPECT_EQ(effects.Script(), GetParam().script);
    // The list has to match exactly, so this also shows that closing with an untouched box saves
    // nothing.
    EXPECT_THAT(story, ElementsAre("cover", "uncover"));
    EXPECT_FALSE(window->isVisible());
    // The slide moves the window away to the left, so it has to be put back once hidden or the
    // next opening would start from the wrong place.
    EXPECT_EQ(window->pos(), before) << "ready to open again at its place";
}

// Turning the sound off drops the separate sound entry, while the transition is still run with the
// same file name.
INSTANTIATE_TEST_SUITE_P(
    Sounds, ClosingSoundTest,
    ::testing::Values(SoundCase{"SoundOn", true, {"sound message2.wav", "transition message2.wav"}},
                      SoundCase{"SoundOff", false, {"transition message2.wav"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstructionsWindowTest, FirstActivationUncoversTheBoardBeforeTheExample) {
    auto window = Load();
    RunModal(*window, [&] { Close(*window); });
    // Stops the test here if the list is too short, since the next lines index into it.
    ASSERT_GE(story.size(), 2u);
    EXPECT_EQ(story[0], "uncover");
    EXPECT_EQ(story[1], "example");
}

TEST_F(InstructionsWindowTest, HelpTipsOpenOwnedByTheQuickStart) {
    auto window = Load();
    RunModal(*window, [&] {
        Click(*window, "lblHelpTips");
        Close(*window);
    });
    ASSERT_EQ(helpOwners.size(), 1u);
    EXPECT_EQ(helpOwners[0], window.get());
}

// Both links are reached with Tab and followed with Enter or Space, as a click
// follows them.
TEST_F(InstructionsWindowTest, TheLinksAreFollowedFromTheKeyboard) {
    auto window = Load();
    RunModal(*window, [&] {
        auto* example = window->findChild<LinkLabel*>("lblShowExample");
        auto* tips = window->findChild<LinkLabel*>("lblHelpTips");
        // The focus policy is a set of flags, so the Tab bit is tested by itself; a link that also
        // takes focus from a click still passes.
        EXPECT_TRUE(example->focusPolicy() & Qt::TabFocus);
        EXPECT_TRUE(tips->focusPolicy() & Qt::TabFocus);
        tips->setFocus();
        // Two different keys on the same link, so the help callback has to be called twice in all.
        QTest::keyClick(tips, Qt::Key_Return);
        QTest::keyClick(tips, Qt::Key_Space);
        Close(*window);
    });
    EXPECT_EQ(helpOwners.size(), 2u);
}

TEST_F(InstructionsWindowTest, EscapePressesCloseAndTheWindowManagerDoesNotCloseIt) {
    auto window = Load();
    RunModal(*window, [&] {
        // A close request such as the window manager sends has to be ignored, leaving the window
        // up; the Escape key that follows is what ends the modal run.
        window->close();
        EXPECT_TRUE(window->isVisible());
        QTest::keyClick(window.get(), Qt::Key_Escape);
    });
    EXPECT_FALSE(window->isVisible());
}

}  // namespace
}  // namespace zandrel

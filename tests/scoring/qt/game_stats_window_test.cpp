/*
 * Drives a modal statistics window with clicks, keys and close requests, then checks what it
 * shows, the choice it ends with and what it asked of its surroundings. The fixture owns a main
 * window, a recording effects object and the motion built on it, and Load makes a window over them
 * in one of three dresses. RunModal shows that window and acts on it once the slide-in sound is on
 * record. Story then merges the recorded effects with the host's callbacks into one ordered list,
 * which is compared with an expected script.
 */
#include "scoring/qt/game_stats_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "scoring/game_tally.h"
#include "support/qt/accessible_names.h"
#include "support/qt/crispness.h"
#include "support/qt/run_modal.h"
#include "support/recording_effects.h"
#include "ui/window_motion.h"

namespace zandrel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Choice = GameStatsWindow::Choice;
using testing::RecordingEffects;

// The moments the window is dressed for. A paused game has the same figures as one in play; Load
// tells them apart by calling DressAsPaused.
enum class Dress { InPlay, Paused, GameOver };

// The fields are, in order, whether the game is still in play, the cards remaining, the score and
// the number of different hands. Only the first depends on the dress.
GameStatsFigures FiguresFor(Dress dress) {
    return {dress != Dress::GameOver, 41, 575, 3};
}

// The effects seam, with a hook that runs when a transition sound starts: the
// moment a slide is still under way.
class HookedEffects : public RecordingEffects {
  public:
    // Empty unless a test sets it. It runs within the window's own slide, a moment that the body
    // of a test cannot reach by itself.
    std::function<void(const std::string&)> onTransition;

    void PlayTransitionSound(const std::string& fileName) override {
        // Record first, then run the hook: whatever the hook sets off must come after this sound
        // in the script.
        RecordingEffects::PlayTransitionSound(fileName);
        if (onTransition) {
            onTransition(fileName);
        }
    }
};

class GameStatsWindowTest : public ::testing::Test {
  protected:
    // Puts the centre of the main window at (100 + 400, 80 + 300) = (500, 380), which the centring
    // test counts on.
    GameStatsWindowTest() { mainWindow.setGeometry(100, 80, 800, 600); }

    std::unique_ptr<GameStatsWindow> Load(Dress dress, bool soundOn = true) {
        return Load(FiguresFor(dress), dress == Dress::Paused, soundOn);
    }

    std::unique_ptr<GameStatsWindow> Load(const GameStatsFigures& figures, bool paused,
                                          bool soundOn) {
        // The callbacks only note their names through Host. They capture the fixture, so a window
        // must not outlive it; the tests keep theirs in local variables, which are destroyed
        // first.
        GameStatsHost host{[this] { Host("enableMainWindow"); },
                           [this] { Host("clearBoardSurface"); }};
        auto window = std::make_unique<GameStatsWindow>(mainWindow, motion, effects, soundOn,
                                                        figures, std::move(host));
        if (paused) {
            window->DressAsPaused();
        }
        return window;
    }

    // Runs the window modally; once it has slid in, does `act` while it is still
    // open. A window that will not close in time is hidden so the test can fail.
    void RunModal(GameStatsWindow& window, const std::function<void()>& act) {
        // Within zandrel, a plain "testing" is the project's own helper namespace, which is why
        // gtest's is written "::testing" here. The qualifier also keeps this call from finding the
        // member of the same name.
        testing::RunModal(
            window, [this] { return SlidIn(); }, act);
    }

    // The slide-in is known by its sound, wherever that stands in the record. The record outlives
    // a window, so a test that runs a second showing must call effects.Clear() in between, or this
    // is true before the new slide has begun.
    bool SlidIn() const {
        const auto sounds = effects.Sounds();
        return std::find(sounds.begin(), sounds.end(), "ClickBg.wav") != sounds.end();
    }

    // The effects script with the host's calls slotted in where they came.
    std::vector<std::string> Story() const {
        // The positions in hostCalls count entries of effects.calls(), so this relies on Script()
        // having one line for each of them. effects.Clear() does not empty hostCalls: after host
        // calls and a Clear, the old positions no longer fit the script.
        std::vector<std::string> story = effects.Script();
        // Insert from the last call to the first, so that no insertion shifts a position still to
        // be used. New Deal notes both its calls at position 1: clearBoardSurface goes in there,
        // then enableMainWindow in front of it, which gives the order in which they came.
        for (auto it = hostCalls.rbegin(); it != hostCalls.rend(); ++it) {
            story.insert(story.begin() + static_cast<long>(it->second), "host " + it->first);
        }
        return story;
    }

    // Reports with EXPECT because gtest's ASSERT macros can only be used in functions that return
    // void.
    static QAbstractButton* Button(GameStatsWindow& window, const char* name) {
        auto* button = window.findChild<QAbstractButton*>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }

    static QString Text(GameStatsWindow& window, const char* name) {
        auto* label = window.findChild<QLabel*>(name);
        EXPECT_NE(label, nullptr) << name;
        return label ? label->text() : QString();
    }

    // isVisibleTo asks whether the control would be visible if the window were shown, so the
    // dresses can be checked without opening anything.
    static bool Shown(GameStatsWindow& window, const char* name) {
        auto* control = window.findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control && control->isVisibleTo(&window);
    }

    // The number of effects recorded so far is the index at which Story slots the call in: a call
    // made after the slide-in sound alone gets 1.
    void Host(const std::string& name) { hostCalls.emplace_back(name, effects.calls().size()); }

    QWidget mainWindow;
    HookedEffects effects;
    // Must stay declared after effects, since members are built in order of declaration and this
    // one is constructed from effects.
    WindowMotion motion{effects};
    std::vector<std::pair<std::string, std::size_t>> hostCalls;
};

// What one dress should show. The three game-over buttons come and go together, and so do the
// caption and the two shapes that mark a pause, so one flag serves each group.
struct DressCase {
    Dress dress;
    const char* caption;
    const char* okCaption;
    bool gameOverButtons;
    bool sorry;
    bool pauseMarks;
};

class GameStatsDressTest : public GameStatsWindowTest,
                           public ::testing::WithParamInterface<DressCase> {};

TEST_P(GameStatsDressTest, CaptionsAndControlsFollowTheMoment) {
    const DressCase& c = GetParam();
    auto window = Load(c.dress);

    EXPECT_EQ(window->windowTitle(), c.caption);
    EXPECT_EQ(Button(*window, "btnOK")->text(), c.okCaption);
    EXPECT_TRUE(Shown(*window, "btnOK"));
    for (const char* name : {"btnNewDeal", "btnSameDeal", "btnExit"}) {
        EXPECT_EQ(Shown(*window, name), c.gameOverButtons) << name;
    }
    EXPECT_EQ(Shown(*window, "lblSorry"), c.sorry);
    for (const char* name : {"lblGamePaused", "ShapeGamePaused(0)", "ShapeGamePaused(1)"}) {
        EXPECT_EQ(Shown(*window, name), c.pauseMarks) << name;
    }
    // These texts are checked in every dress, even where the control is hidden, as findChild finds
    // hidden children too.
    EXPECT_EQ(Text(*window, "lblGamePaused"), " - Game Paused - ");
    EXPECT_EQ(Button(*window, "btnNewDeal")->text(), "&New Deal");
    EXPECT_EQ(Button(*window, "btnSameDeal")->text(), "&Same Deal");
    EXPECT_EQ(Button(*window, "btnExit")->text(), "E&xit Game");
}

INSTANTIATE_TEST_SUITE_P(
    Dresses, GameStatsDressTest,
    ::testing::Values(DressCase{Dress::InPlay, "Game Statistics", "&Ok", false, false, false},
                      DressCase{Dress::Paused, "Game Paused", "&Resume", false, false, true},
                      DressCase{Dress::GameOver, "Game Stats", "&Close Window", true, true,
                                false}));

TEST_F(GameStatsWindowTest, LostGameShowsTheFiguresAndTheLostFee) {
    // Four hands but only two kinds: the figure counts kinds, so three pairs and one flush give
    // the 2 expected below.
    GameTally tally;
    tally.gblHandCount[static_cast<int>(HandKind::OnePair)] = 3;
    tally.gblHandCount[static_cast<int>(HandKind::Flush)] = 1;
    auto window = Load({false, 17, 950, CountDifferentHands(tally)}, false, true);

    EXPECT_EQ(Text(*window, "lblSorry"), "Sorry, no more plays.  Entry fee lost: $1,000");
    EXPECT_EQ(Text(*window, "lblScoreNeeded"), "Score Needed  . . . . . . . . . . . . . . $1,000");
    EXPECT_EQ(Text(*window, "lblGameScore"), "Game Score . . . . . . . . . . . . . . . . $950");
    EXPECT_EQ(Text(*window, "lblCardsRemaining"), "Cards Remaining . . . . . . . . . . . . 17");
    EXPECT_EQ(Text(*window, "lblDifferentHands"), "Total Different Hands . . . . . . . . . 2");
}

TEST_F(GameStatsWindowTest, FiguresInPlayAreShownAsGiven) {
    // Zeros are written out as $0 and 0, not left blank. The second window adds an amount that
    // needs a thousands separator.
    auto window = Load({true, 56, 0, 0}, false, true);
    EXPECT_EQ(Text(*window, "lblGameScore"), "Game Score . . . . . . . . . . . . . . . . $0");
    EXPECT_EQ(Text(*window, "lblCardsRemaining"), "Cards Remaining . . . . . . . . . . . . 56");
    EXPECT_EQ(Text(*window, "lblDifferentHands"), "Total Different Hands . . . . . . . . . 0");

    auto bigger = Load({true, 3, 12500, 9}, false, true);
    EXPECT_EQ(Text(*bigger, "lblGameScore"), "Game Score . . . . . . . . . . . . . . . . $12,500");
    EXPECT_EQ(Text(*bigger, "lblDifferentHands"), "Total Different Hands . . . . . . . . . 9");
}

TEST_F(GameStatsWindowTest, CentredOverTheMainWindowAndBackThereAfterSlidingIn) {
    auto window = Load(Dress::InPlay);
    // The main window's centre less half the size of this window. The halves are integer
    // divisions, so an odd size rounds down, and the window's own sum must round alike.
    const QPoint centred(100 + 400 - window->width() / 2, 80 + 300 - window->height() / 2);
    EXPECT_EQ(window->pos(), centred);

    QPoint afterSlide;
    RunModal(*window, [&] {
        // Read while the window is still open, before the click starts the slide out.
        afterSlide = window->pos();
        Button(*window, "btnOK")->click();
    });
    EXPECT_EQ(afterSlide, centred);
}

TEST_F(GameStatsWindowTest, BackgroundShadesFromBrightRedInBandsOfThreeUnits) {
    auto window = Load(Dress::InPlay);
    // Read in device pixels, so that the test holds on a high-density screen too.
    const QImage image = window->grab().toImage();
    const int height = image.height();
    // The height is divided into 512 units whatever its size in pixels, so a unit may be a
    // fraction of a pixel.
    const qreal unit = height / 512.0;

    // By the rule for bands below, band 0 would have red 256, one more than a colour channel
    // holds, so the top row is 255.
    EXPECT_EQ(QColor(image.pixel(1, 0)), QColor(255, 0, 0));
    // Starts above any possible red, so the first row passes. Rows of one band share a value,
    // hence "less than or equal" in the loop.
    int previousRed = 256;
    for (int y = 0; y < height; ++y) {
        const QColor colour(image.pixel(1, y));
        EXPECT_EQ(colour.green(), 0) << y;
        EXPECT_EQ(colour.blue(), 0) << y;
        EXPECT_LE(colour.red(), previousRed) << y;
        previousRed = colour.red();
    }
    // Band k starts 3k units down and has red 256 - k.
    const int lastBand = static_cast<int>((height - 1) / (3 * unit));
    // With a height of 512 the unit is 1 and the last row lies in band 511 / 3 = 170, so red
    // should be 256 - 170 = 86. One step either way is allowed, since band edges need not fall on
    // whole pixels.
    EXPECT_NEAR(QColor(image.pixel(1, height - 1)).red(), 256 - lastBand, 1);
}

// One press of a button and what must follow from it: the choice left in the window and the entire
// story in order, so that an extra step fails as surely as a lacking one.
struct ButtonCase {
    const char* button;
    Dress dress;
    bool soundOn;
    Choice choice;
    std::vector<std::string> story;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of ButtonCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* out) {
    *out << c.button << (c.soundOn ? " sound on" : " sound off");
}

class GameStatsButtonTest : public GameStatsWindowTest,
                            public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(GameStatsButtonTest, ClosesWithItsChoiceSoundsAndHostSteps) {
    const ButtonCase& c = GetParam();
    auto window = Load(c.dress, c.soundOn);

    RunModal(*window, [&] { Button(*window, c.button)->click(); });

    EXPECT_EQ(window->choice(), c.choice);
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(Story(), ElementsAreArray(c.story));
}

// The first word tells the kind of call. message2.wav comes both as a plain sound and as the sound
// of a transition, and these are separate entries. The "host" lines get their prefix in Story.
const char* const kIn = "transition ClickBg.wav";
const char* const kOwnClose = "sound message2.wav";
const char* const kOut = "transition message2.wav";
const char* const kEnable = "host enableMainWindow";
const char* const kClear = "host clearBoardSurface";

// Sound off drops only the plain closing sound; the transitions are still asked for. New Deal
// enables the main window and then clears the board, Same Deal only clears it, and both do so
// before the closing sound. Exit ends the story at the slide-in, with neither closing sound nor
// slide out.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GameStatsButtonTest,
    ::testing::Values(
        ButtonCase{"btnOK", Dress::InPlay, true, Choice::Ok, {kIn, kOwnClose, kOut}},
        ButtonCase{"btnOK", Dress::InPlay, false, Choice::Ok, {kIn, kOut}},
        ButtonCase{"btnOK", Dress::Paused, true, Choice::Ok, {kIn, kOwnClose, kOut}},
        ButtonCase{"btnOK", Dress::GameOver, false, Choice::Ok, {kIn, kOut}},
        ButtonCase{"btnNewDeal",
                   Dress::GameOver,
                   true,
                   Choice::NewDeal,
                   {kIn, kEnable, kClear, kOwnClose, kOut}},
        ButtonCase{
            "btnNewDeal", Dress::GameOver, false, Choice::NewDeal, {kIn, kEnable, kClear, kOut}},
        ButtonCase{
            "btnSameDeal", Dress::GameOver, true, Choice::SameDeal, {kIn, kClear, kOwnClose, kOut}},
        ButtonCase{"btnSameDeal", Dress::GameOver, false, Choice::SameDeal, {kIn, kClear, kOut}},
        ButtonCase{"btnExit", Dress::GameOver, true, Choice::ExitGame, {kIn}},
        ButtonCase{"btnExit", Dress::GameOver, false, Choice::ExitGame, {kIn}}));

enum class Leaving { Escape, CloseButton, EnterOnOk };

struct LeavingCase {
    const char* label;
    Leaving how;
    Dress dress;
};

class GameStatsLeavingTest : public GameStatsWindowTest,
                             public ::testing::WithParamInterface<LeavingCase> {};

// Escape, the window's close button and Enter on the focused button all leave
// as btnOK ("&Ok", "&Resume" or "&Close Window") does, sound and slide included.
TEST_P(GameStatsLeavingTest, LeavesAsTheOkButtonDoes) {
    const LeavingCase& c = GetParam();
    auto window = Load(c.dress);

    RunModal(*window, [&] {
        switch (c.how) {
            case Leaving::Escape:
                // focusWidget() is the child that has the focus or would get it when this window
                // is activated, so the key goes where a player's would.
                QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
                break;
            case Leaving::CloseButton:
                window->close();
                break;
            case Leaving::EnterOnOk:
                // A failed ASSERT leaves only this lambda, not the test. The window then stays
                // open until RunModal hides it.
                ASSERT_EQ(window->focusWidget(), Button(*window, "btnOK"));
                QTest::keyClick(window->focusWidget(), Qt::Key_Return);
                break;
        }
    });

    EXPECT_EQ(window->choice(), Choice::Ok);
    EXPECT_FALSE(window->isVisible());
    EXPECT_THAT(Story(), ElementsAre(kIn, kOwnClose, kOut));
}

// Each of the three ways is tried in each of the three dresses. The labels become test names, so
// they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, GameStatsLeavingTest,
    ::testing::Values(LeavingCase{"EscapeInPlay", Leaving::Escape, Dress::InPlay},
                      LeavingCase{"EscapePaused", Leaving::Escape, Dress::Paused},
                      LeavingCase{"EscapeGameOver", Leaving::Escape, Dress::GameOver},
                      LeavingCase{"CloseInPlay", Leaving::CloseButton, Dress::InPlay},
                      LeavingCase{"ClosePaused", Leaving::CloseButton, Dress::Paused},
                      LeavingCase{"CloseGameOver", Leaving::CloseButton, Dress::GameOver},
                      LeavingCase{"EnterInPlay", Leaving::EnterOnOk, Dress::InPlay},
                      LeavingCase{"EnterPaused", Leaving::EnterOnOk, Dress::Paused},
                      LeavingCase{"EnterGameOver", Leaving::EnterOnOk, Dress::GameOver}),
    [](const auto& info) { return std::string(info.param.label); });

// Qt has separate key codes for the keypad's Enter and for Return, so each gets a run of its own.
// Same Deal is focused because btnOK has the focus at first: a window that ignored the change
// would end with Ok.
TEST_F(GameStatsWindowTest, EnterPressesWhicheverButtonHasTheFocus) {
    auto window = Load(Dress::GameOver);
    RunModal(*window, [&] {
        Button(*window, "btnSameDeal")->setFocus();
        QTest::keyClick(Button(*window, "btnSameDeal"), Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(window->choice(), Choice::SameDeal) << "the keypad's Enter";
    // Otherwise the first window's slide-in sound would make SlidIn true at once for the second.
    effects.Clear();

    auto again = Load(Dress::GameOver);
    RunModal(*again, [&] {
        Button(*again, "btnSameDeal")->setFocus();
        QTest::keyClick(Button(*again, "btnSameDeal"), Qt::Key_Return);
    });
    EXPECT_EQ(again->choice(), Choice::SameDeal);
}

TEST_F(GameStatsWindowTest, EscapeWhileSlidingInIsIgnored) {
    auto window = Load(Dress::Paused);
    // Must be set before RunModal, as the slide-in starts within it. The key and the close request
    // are both tried while the window is moving.
    effects.onTransition = [&](const std::string& sound) {
        if (sound == "ClickBg.wav") {
            QTest::keyClick(window.get(), Qt::Key_Escape);
            window->close();
        }
    };
    RunModal(*window, [&] {
        effects.onTransition = nullptr;
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    });
    // Lets through events that are still queued, so that a delayed second closing would show as
    // extra lines in the story.
    QCoreApplication::processEvents();
    EXPECT_THAT(Story(), ElementsAre(kIn, kOwnClose, kOut));
}

TEST_F(GameStatsWindowTest, AccessKeyResumesThePausedGame) {
    auto window = Load(Dress::Paused);
    RunModal(*window, [&] {
        // Qt gives a shortcut to the active window only, so activation comes before Alt+R, the
        // access key in "&Resume".
        window->activateWindow();
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
    });
    EXPECT_EQ(window->choice(), Choice::Ok);
    EXPECT_THAT(Story(), ElementsAre(kIn, kOwnClose, kOut));
}

TEST_F(GameStatsWindowTest, ClicksWhileSlidingInAreIgnored) {
    auto window = Load(Dress::GameOver);
    // Exit would leave another choice and Same Deal would call the host, so the checks below show
    // it if either click gets through.
    effects.onTransition = [&](const std::string& sound) {
        if (sound == "ClickBg.wav") {
            Button(*window, "btnExit")->click();
            Button(*window, "btnSameDeal")->click();
        }
    };

    RunModal(*window, [&] {
        effects.onTransition = nullptr;
        Button(*window, "btnOK")->click();
    });

    EXPECT_EQ(window->choice(), Choice::Ok);
    EXPECT_TRUE(hostCalls.empty());
    EXPECT_THAT(Story(), ElementsAre(kIn, kOwnClose, kOut));
}

TEST_F(GameStatsWindowTest, SecondClickWhileSlidingOutIsIgnored) {
    auto window = Load(Dress::GameOver);
    effects.onTransition = [&](const std::string& sound) {
        // Only transitions reach this hook, so this is the slide out and not the plain closing
        // sound that shares its file. Same Deal is already chosen by then; a later New Deal would
        // add host lines and change the choice.
        if (sound == "message2.wav") {
            Button(*window, "btnNewDeal")->click();
            Button(*window, "btnExit")->click();
        }
    };

    RunModal(*window, [&] { Button(*window, "btnSameDeal")->click(); });

    EXPECT_EQ(window->choice(), Choice::SameDeal);
    EXPECT_THAT(Story(), ElementsAre(kIn, kClear, kOwnClose, kOut));
}

TEST_F(GameStatsWindowTest, SlidesInOncePerShowing) {
    auto window = Load(Dress::InPlay);
    RunModal(*window, [&] { Button(*window, "btnOK")->click(); });
    // The same window is shown a second time. Clearing makes SlidIn wait for the new slide and
    // leaves the story below to the second showing alone.
    effects.Clear();

    RunModal(*window, [&] { Button(*window, "btnOK")->click(); });

    EXPECT_THAT(Story(), ElementsAre(kIn, kOwnClose, kOut));
}

TEST_F(GameStatsWindowTest, AccessKeyExitsTheLostGame) {
    auto window = Load(Dress::GameOver);
    RunModal(*window, [&] {
        window->activateWindow();
        // Alt+X comes from the letter marked in "E&xit Game".
        QTest::keyClick(window.get(), Qt::Key_X, Qt::AltModifier);
    });
    EXPECT_EQ(window->choice(), Choice::ExitGame);
}

TEST_F(GameStatsWindowTest, EveryButtonAndPanelHasAnAccessibleNameInEveryDress) {
    for (const Dress dress : {Dress::InPlay, Dress::Paused, Dress::GameOver}) {
        auto window = Load(dress);
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // entries that were found.
        EXPECT_EQ(testing::ControlsWithoutAccessibleName(*window), std::vector<std::string>{})
            << "dress " << static_cast<int>(dress);
    }
}

// Run by the ratio-two pass of the window tests (QT_SCALE_FACTOR=2).
TEST_F(GameStatsWindowTest, DrawnAtTheScreensDensityAtPixelRatioTwo) {
    // Qt reads the scale factor when the application starts, so a test cannot switch it and has to
    // skip itself in the other passes.
    if (!testing::OnPixelRatioTwo()) {
        GTEST_SKIP() << "needs QT_SCALE_FACTOR=2";
    }
    auto window = Load(Dress::GameOver);
    EXPECT_GT(testing::FineDetailBlocks(*window), 200);
}

}  // namespace
}  // namespace zandrel

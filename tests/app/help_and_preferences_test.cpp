/*
 * Drives the main window through a player's preferences, the hand definition pop-ups and the quick
 * start, about and help windows. Effects are recorded, so a test can read sounds, waits and
 * messages back in order, while saved choices are read from the roster file as well as from the
 * window. A modal window holds up the call that opens it, so its closer or callback has to be in
 * place before the load, click or menu item that brings it up. Whatever must be seen while such a
 * window is open is captured into locals by that callback.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/quick_start_closer.h"
#include "board/qt/board_surface.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "rules/hand_definitions.h"
#include "shell/qt/about_window.h"
#include "shell/qt/help_window.h"
#include "shell/qt/instructions_window.h"
#include "support/board_text.h"
#include "support/qt/run_modal.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

// Opens the roster file afresh, so the result is what was saved and not what the window holds in
// memory. A name that cannot be loaded fails the test but still returns a record, because a fatal
// assertion cannot be used in a function that returns a value.
PlayerRecord StoredRecord(const QTemporaryDir& folder, const std::string& name) {
    SeededRandom random(5);
    PlayersFile roster((folder.path() + "/players.dat").toStdString(), random);
    PlayerRecord record;
    EXPECT_TRUE(roster.LoadPlayer(name, record)) << name;
    return record;
}

void MoveOver(QWidget& widget) {
    QTest::mouseMove(&widget, widget.rect().center());
    // Some platforms deliver the move only once it is processed; send one outright too.
    QMouseEvent move(QEvent::MouseMove, QPointF(widget.rect().center()),
                     QPointF(widget.mapToGlobal(widget.rect().center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// The index counts from the start of the script even when the search begins at a later entry, so a
// result can be passed back in as the next starting point. A missing line gives -1, which must not
// be passed on: it would put the search before the first entry. The comparison is exact, so
// "Clickbg.wav" and "ClickBg.wav" are different lines.
int IndexOf(const std::vector<std::string>& script, const std::string& line, int from = 0) {
    const auto it = std::find(script.begin() + from, script.end(), line);
    return it == script.end() ? -1 : static_cast<int>(it - script.begin());
}

struct PreferenceCase {
    bool soundOn;
    bool showInstructions;
    bool handPopups;
};

// GoogleTest needs a distinct name made of plain letters and digits for each parameter. Sound on,
// quick start off and pop-ups on gives "SoundNoQuickStartPopUps".
std::string CaseName(const PreferenceCase& c) {
    return std::string(c.soundOn ? "Sound" : "Silent") +
           (c.showInstructions ? "QuickStart" : "NoQuickStart") +
           (c.handPopups ? "PopUps" : "NoPopUps");
}

class ApplyPreferencesAtStartUpTest : public MainWindowTest,
                                      public ::testing::WithParamInterface<PreferenceCase> {};

TEST_P(ApplyPreferencesAtStartUpTest, FirstDealIsFollowedByThePlayersPreferences) {
    const PreferenceCase& c = GetParam();
    bool boxShown = false;
    QString boxCaption;
    // The quick start opens during the load below, so its closer has to exist first. Its check box
    // is read in the callback, while the window is still up.
    QuickStartCloser closer([&](frmInstructions& quickStart) {
        auto* box = quickStart.findChild<QCheckBox*>("chkDoNotShow");
        // Asks whether the box would show with its window, so the answer does not depend on the
        // window itself being on the screen yet.
        boxShown = box->isVisibleTo(&quickStart);
        boxCaption = box->text();
    });
    LoadWithPreferences(c.soundOn, c.showInstructions, c.handPopups);

    auto* chkSound = Find<QCheckBox>("chkSound");
    EXPECT_TRUE(chkSound->isVisible());
    EXPECT_EQ(chkSound->isChecked(), c.soundOn);
    EXPECT_EQ(Find<QAction>("MenuFileUseHandPopups")->isChecked(), c.handPopups);
    EXPECT_EQ(closer.shown(), c.showInstructions ? 1 : 0);

    const auto script = effects.Script();
    // With sound, the deal ends on its bell; the preferences come after it.
    const int dealt = c.soundOn ? IndexOf(script, "sound-async ding.wav") : 0;
    // Stops here when the bell is missing, since the searches below start at this index.
    ASSERT_GE(dealt, 0) << "the deal ended";
    // Checking the box for a player with sound runs its own click.
    EXPECT_EQ(IndexOf(script, "sound Clickbg.wav", dealt) >= 0, c.soundOn);
    // Searching from the end of the deal keeps an earlier wait from being taken for the one before
    // the quick start.
    const int wait = IndexOf(script, "wait 0.5", dealt);
    if (c.showInstructions) {
        ASSERT_GE(wait, 0);
        // The wait is followed directly by the quick start's click, spelled with a capital B,
        // unlike the sound box's "Clickbg.wav" looked for above.
        EXPECT_EQ(script[static_cast<std::size_t>(wait) + 1], "sound ClickBg.wav");
        EXPECT_TRUE(boxShown);
        EXPECT_EQ(boxCaption, "Do &not show these instructions again at startup for Tester");
    } else {
        EXPECT_EQ(wait, -1);
    }

    // Nothing was changed on the way: the roster holds the three choices as they were.
    const PlayerRecord stored = StoredRecord(folder, kPlayerName);
    EXPECT_EQ(stored.gblSoundOn, c.soundOn);
    EXPECT_EQ(stored.gblShowInstructions, c.showInstructions);
    EXPECT_EQ(stored.gblHandPopups, c.handPopups);
}

// Three switches give 2 x 2 x 2 = 8 cases, listed in full so that a preference applied only
// alongside another one is noticed.
INSTANTIATE_TEST_SUITE_P(
    EveryCombination, ApplyPreferencesAtStartUpTest,
    ::testing::Values(PreferenceCase{false, false, false}, PreferenceCase{false, false, true},
                      PreferenceCase{false, true, false}, PreferenceCase{false, true, true},
                      PreferenceCase{true, false, false}, PreferenceCase{true, false, true},
                      PreferenceCase{true, true, false}, PreferenceCase{true, true, true}),
    [](const auto& info) { return CaseName(info.param); });

TEST_F(MainWindowTest, TheSoundBoxSavesThePlayersChoice) {
    LoadWithSound(true);
    // Drops what loading recorded, so the sounds checked below come from the clicks alone.
    effects.Clear();
    auto* chkSound = Find<QCheckBox>("chkSound");

    // A check box answers only to clicks on its box and text, and the centre of a wide widget may
    // lie beyond both. The point 6 pixels from the left edge is meant to land on the box.
    QTest::mouseClick(chkSound, Qt::LeftButton, {}, QPoint(6, chkSound->height() / 2));
    EXPECT_FALSE(window->player().gblSoundOn);
    EXPECT_FALSE(StoredRecord(folder, kPlayerName).gblSoundOn);
    EXPECT_TRUE(effects.Sounds().empty()) << "switching off is silent";

    QTest::mouseClick(chkSound, Qt::LeftButton, {}, QPoint(6, chkSound->height() / 2));
    EXPECT_TRUE(window->player().gblSoundOn);
    EXPECT_TRUE(StoredRecord(folder, kPlayerName).gblSoundOn);
    // Switching on is heard because the new choice is already in force when the click plays. One
    // entry after two clicks also confirms that the first one was silent.
    EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"Clickbg.wav"});
}

// After a click on the sound box the keyboard still plays the cards: Space marks
// the framed card and leaves the sound as the click set it.
TEST_F(MainWindowTest, TheSoundBoxNeverTakesTheBoardsKeys) {
    LoadWithSound(true);
    auto* chkSound = Find<QCheckBox>("chkSound");
    QWidget& surface = window->surface();
    // Gives the board the keyboard first, so that a sound box taking focus on the click would show
    // up in the check after it.
    surface.setFocus();
    QTest::mouseClick(chkSound, Qt::LeftButton, {}, QPoint(6, chkSound->height() / 2));
    ASSERT_FALSE(window->player().gblSoundOn);
    EXPECT_NE(QApplication::focusWidget(), chkSound);

    // No widget has focus when the platform does not make the window active. The key then goes to
    // the board directly; otherwise it goes wherever a real key press would.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &surface,
                    Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &surface,
                    Qt::Key_Space);
    EXPECT_FALSE(window->player().gblSoundOn) << "Space toggled the sound";
    EXPECT_EQ(window->board().gblSelectedCount, 1) << "Space did not reach the board";
}

// The box is taken at once in the middle of a deal: the rest of the deal is silent.
TEST_F(MainWindowTest, TheSoundBoxSilencesADealAlreadyRunning) {
    LoadWithSound(true);
    auto* chkSound = Find<QCheckBox>("chkSound");
    // Holds -1 until the first card sound, 0 once the box has been clicked, and after that the
    // number of further card sounds. The final check for 0 therefore fails both when the deal goes
    // on sounding and when no card sound came at all.
    int dealSoundsAfterTheClick = -1;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text != "deal.wav") {
            return;
        }
        if (dealSoundsAfterTheClick < 0) {
            // Set before the click, so that a card sound arriving while the click is handled is
            // counted and does not click the box a second time.
            dealSoundsAfterTheClick = 0;
            QTest::mouseClick(chkSound, Qt::LeftButton, {}, QPoint(6, chkSound->height() / 2));
        } else {
            ++dealSoundsAfterTheClick;
        }
    };
    // The answer has to be waiting before the trigger, because the question comes up while the
    // menu item is still running.
    effects.AnswerNext(MessageAnswer::Yes);
    Find<QAction>("MenuFileNewGame")->trigger();
    // The callback refers to locals of this test, and the recorder belongs to the fixture, which
    // outlives them.
    effects.onCall = nullptr;

    EXPECT_EQ(dealSoundsAfterTheClick, 0);
    EXPECT_FALSE(chkSound->isChecked());
    EXPECT_FALSE(window->player().gblSoundOn);
    EXPECT_FALSE(StoredRecord(folder, kPlayerName).gblSoundOn);
}

TEST_F(MainWindowTest, HoveringOverAHandPanelShowsItsDefinition) {
    LoadWithSound(true);
    auto* popUp = Find<Panel3D>("pnlHandDefinition");
    ASSERT_NE(popUp, nullptr);
    EXPECT_FALSE(popUp->isVisible());

    MoveOver(*Find<Panel3D>("lblHand(3)"));
    EXPECT_TRUE(popUp->isVisible());
    // The caption breaks its lines with carriage returns, so the expected text has to use them
    // too.
    EXPECT_EQ(popUp->caption(),
              "STRAIGHT\r\rA set of 5 sequential cards.\r(They do not have to be of the same "
              "suit.)\r\rExample:  Three, Four, Five, Six, and Seven\r");

    // Goes straight from one panel to another, so the pop-up must change its text and not merely
    // stay up.
    MoveOver(*Find<Panel3D>("lblHand(0)"));
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->caption(), "1 PAIR\r\r2 cards that are alike.\r\rExample:  2 Fives\r\r");

    MoveOver(window->surface());
    EXPECT_FALSE(popUp->isVisible()) << "the board takes the pop-up away";
}

// The pointer leaves the hand panel straight off the window, downwards, where no
// board takes the pop-up away: it goes all the same, and a window opened and
// closed afterwards does not bring it back.
TEST_F(MainWindowTest, APopUpGoesWhenThePointerLeavesItsPanelAnyWay) {
    LoadWithSound(false);
    auto* popUp = Find<Panel3D>("pnlHandDefinition");
    auto* panel = Find<Panel3D>("lblHand(4)");
    MoveOver(*panel);
    ASSERT_TRUE(popUp->isVisible());

    // The leave event goes to the panel alone and the board sees no pointer move, so only the
    // panel's own handling can hide the pop-up.
    QEvent left(QEvent::Leave);
    QCoreApplication::sendEvent(panel, &left);
    EXPECT_FALSE(popUp->isVisible());

    // Opening and closing another window is where a pop-up that was only covered, and not taken
    // away, would come back.
    WhenModalShows([](QWidget& topTen) { topTen.findChild<QAbstractButton*>("btnOK")->click(); });
    Find<QAction>("MenuViewTopTenScores")->trigger();
    EXPECT_FALSE(popUp->isVisible());
}

TEST_F(MainWindowTest, WithPopUpsOffHoveringShowsNothingUntilTheMenuSwitchesThemOn) {
    LoadWithPreferences(true, false, false);
    auto* popUp = Find<Panel3D>("pnlHandDefinition");
    // Goes over all nine panels, 0 to 8, since one of them ignoring the preference would be enough
    // to break it.
    for (int k = 0; k < 9; ++k) {
        MoveOver(*Find<Panel3D>(QString("lblHand(%1)").arg(k).toUtf8()));
        EXPECT_FALSE(popUp->isVisible()) << k;
    }
    effects.Clear();
    auto* item = Find<QAction>("MenuFileUseHandPopups");
    EXPECT_FALSE(item->isChecked());
    // The menu item must change the check mark, the player in memory and the saved record
    // together; the checks below take them one by one.
    item->trigger();
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(window->player().gblHandPopups);
    EXPECT_TRUE(StoredRecord(folder, kPlayerName).gblHandPopups);
    EXPECT_EQ(effects.Sounds(), std::vector<std::string>{"Clickbg.wav"});
    MoveOver(*Find<Panel3D>("lblHand(5)"));
    EXPECT_TRUE(popUp->isVisible());
    EXPECT_EQ(popUp->caption().toStdString(), HandDefinitionCaption(5));
}

// Pop-ups switched off by one player; another player chosen in the list, and the
// first one again: the check mark is each player's own.
TEST_F(MainWindowTest, SwitchingPlayersShowsEachPlayersCheckMark) {
    {
        // The block ends this roster object before the window loads the same file, so the window
        // starts from a file that already lists both players.
        SeededRandom random(9);
        PlayersFile roster((folder.path() + "/players.dat").toStdString(), random);
        PlayerRecord other;
        ASSERT_TRUE(roster.AppendNewPlayer("Zoe", other));
        // Keeps the quick start from being asked for when Zoe is chosen, as this test has no
        // closer for it. Her pop-up choice stays as the new record has it, which the checks below
        // expect to be on.
        other.gblShowInstructions = false;
        ASSERT_TRUE(roster.SavePlayerRecord(other));
    }
    LoadWithSound(true);  // Tester, listed before Zoe
    auto* item = Find<QAction>("MenuFileUseHandPopups");
    ASSERT_TRUE(item->isChecked());
    item->trigger();
    ASSERT_FALSE(item->isChecked());

    // Picks a player through the real list window. The assertion at its end leaves only this
    // lambda, so a failed switch is reported but the test carries on.
    auto choose = [&](const std::string& name) {
        // A player can only be changed between games.
        window->board().gblGameInProgress = false;
        // The callback must be set before RunPlayerList, which does not return until the list is
        // closed.
        WhenModalShows([name](QWidget& list) {
            auto* names = list.findChild<QListWidget*>("lstNames");
            for (int row = 0; row < names->count(); ++row) {
                // Compares only the start of the row, so a row may show more than the name. Two
                // players whose names begin alike would both match, and the later row would win.
                if (names->item(row)->text().startsWith(QString::fromStdString(name))) {
                    names->setCurrentRow(row);
                }
            }
            static_cast<frmPlayerList&>(list).ChoosePlayer();
        });
        window->RunPlayerList();
        ASSERT_EQ(window->player().gblPlayerName, name);
    };
    choose("Zoe");
    EXPECT_TRUE(item->isChecked());
    choose(kPlayerName);
    EXPECT_FALSE(item->isChecked());
    // The second visit to Zoe shows that the mark switched off for Tester was not carried over to
    // her on the way.
    choose("Zoe");
    EXPECT_TRUE(item->isChecked());
}

// Four columns of three cards. AC is in the first column of the top row and JH in the third column
// of the bottom row, two columns and two rows apart, while AC and 2C lie side by side.
constexpr const char* kSmallBoard =
    "AC 2C 3C 4C\n"
    "5D 6D 7D 8D\n"
    "9H TH JH QH\n";

TEST_F(MainWindowTest, ThreeRefusedActionsInARowOpenTheQuickStartWithoutItsBox) {
    LoadBoard(kSmallBoard);
    bool boxHidden = false;
    int refusalsBeforeIt = -1;
    int refusals = 0;
    // Runs in the middle of the right click that opens the window, so the counter still holds the
    // number of refusals completed before that click.
    QuickStartCloser closer([&](frmInstructions& quickStart) {
        boxHidden = !quickStart.findChild<QCheckBox*>("chkDoNotShow")->isVisibleTo(&quickStart);
        refusalsBeforeIt = refusals;
    });
    // The ace of clubs and the jack of hearts do not touch: each play is refused
    // by the touch check, which counts one failed action.
    LeftClick(CardFromText("AC"));
    LeftClick(CardFromText("JH"));
    // The counter goes up only after a right click has returned. The checks at 0, 1 and 2 find no
    // quick start yet, and the third click opens it while the counter still reads 2.
    for (; refusals < 3; ++refusals) {
        EXPECT_EQ(closer.shown(), 0) << "after " << refusals << " refusals";
        RightClick();
    }
    EXPECT_EQ(closer.shown(), 1);
    EXPECT_EQ(refusalsBeforeIt, 2) << "opened by the third refusal";
    EXPECT_TRUE(boxHidden);
    // The count starts again once the quick start has been shown, so it takes a new run of
    // refusals to bring it back.
    EXPECT_EQ(window->table().FailedPlayCount(), 0);
    EXPECT_FALSE(window->player().gblShowInstructions) << "the hidden box changed nothing";
    EXPECT_FALSE(window->Busy());
}

TEST_F(MainWindowTest, OverviewOpensTheQuickStartOverTheCoveredBoard) {
    LoadWithSound(false);
    effects.Clear();
    bool coveredAtTheClick = false;
    // Looks at the cover at the moment the click is played. By the time the trigger returns the
    // cover is gone again, so a check made then could not tell whether it had been up.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "ClickBg.wav" && call.kind == RecordingEffects::Call::Kind::Sound) {
            coveredAtTheClick = Find<QWidget>("pic_covercards")->isVisible();
        }
    };
    bool uncoveredWhileUp = false;
    // The cover must already be away here: the expected order is cover, click, uncover, quick
    // start.
    QuickStartCloser closer([&](frmInstructions&) {
        uncoveredWhileUp = !Find<QWidget>("pic_covercards")->isVisible();
    });
    Find<QAction>("MenuHelpOverview")->trigger();
    effects.onCall = {};
    EXPECT_EQ(closer.shown(), 1);
    EXPECT_TRUE(coveredAtTheClick);
    EXPECT_TRUE(uncoveredWhileUp) << "the quick start is read beside the board";
    EXPECT_FALSE(Find<QWidget>("pic_covercards")->isVisible());
    EXPECT_EQ(effects.Sounds().front(), "ClickBg.wav") << "the click plays with sound off";
}

TEST_F(MainWindowTest, AboutShowsTheRunningVersionThroughTheGameWindowRoutine) {
    LoadWithSound(true);
    effects.Clear();
    QString version;
    // The second function searches the open windows for the about window. It returns false while
    // there is none, and true once it has read the version and pressed OK.
    RunModal([this] { Find<QAction>("MenuHelpAbout")->trigger(); },
             [&] {
                 for (auto* top : QApplication::topLevelWidgets()) {
                     if (auto* about = qobject_cast<frmAbout*>(top); about && about->isVisible()) {
                         // Activate is called outright, so the test does not depend on the
                         // platform activating the window; the label is read after it and before
                         // OK closes the window.
                         about->Activate();
                         version = about->findChild<QLabel*>("lblVersion")->text();
                         about->findChild<QAbstractButton*>("btnOk")->click();
                         return true;
                     }
                 }
                 return false;
             });
    // Compared with the application's own version, so a new release does not need a change here.
    EXPECT_EQ(version, "Version " + QCoreApplication::applicationVersion());
    EXPECT_EQ(effects.Sounds(), (std::vector<std::string>{"ClickBg.wav", "message2.wav"}));
    EXPECT_FALSE(Find<QWidget>("pic_covercards")->isVisible());
}

class HelpFromTheWindowsTest : public MainWindowTest {
  protected:
    // Looks at direct children only, so a help window belonging to a quick start or list opened
    // over the owner is not taken for the owner's own. Returns null when there is none.
    static HelpWindow* OwnedHelp(QWidget& owner) {
        return owner.findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }
};

TEST_F(HelpFromTheWindowsTest, F1AndTheHelpButtonOpenTheContents) {
    InstallHelp();
    LoadWithSound(true);
    Find<QAction>("MenuHelpContents")->trigger();
    HelpWindow* help = OwnedHelp(*window);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser().source().fileName(), "index.html");

    // Moves off the contents page first; otherwise the button could do nothing and the page check
    // would still pass.
    help->ShowPage("tips.html");
    Find<Button3D>("Command3D2(5)")->click();
    // The same pointer means that the open help window was used again and no second one was made.
    EXPECT_EQ(OwnedHelp(*window), help);
    EXPECT_EQ(help->browser().source().fileName(), "index.html");
    EXPECT_EQ(Find<QAction>("MenuHelpContents")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(HelpFromTheWindowsTest, TheQuickStartsTipsOpenTheTipsPage) {
    InstallHelp();
    LoadWithSound(false);
    HelpWindow* tips = nullptr;
    // The tips window belongs to the quick start, so it is looked at here, while its owner is
    // still open.
    QuickStartCloser closer([&](frmInstructions& quickStart) {
        QTest::mouseClick(quickStart.findChild<QLabel*>("lblHelpTips"), Qt::LeftButton);
        tips = OwnedHelp(quickStart);
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->browser().source().fileName(), "tips.html");
    });
    Find<QAction>("MenuHelpOverview")->trigger();
    EXPECT_EQ(closer.shown(), 1);
}

TEST_F(HelpFromTheWindowsTest, ThePlayerListsContentsOpenOverTheList) {
    InstallHelp();
    LoadWithSound(true);
    bool ownedByList = false;
    // The list is modal and blocks the main window and what belongs to it. Help has to be owned by
    // the list to be usable over it, and that is why it is looked for there.
    WhenModalShows([&](QWidget& list) {
        list.findChild<QAction*>("MenuHelpContents")->trigger();
        HelpWindow* help = OwnedHelp(list);
        // Kept as one flag because the list is closed in this same callback, before the outer test
        // can look at its help window.
        ownedByList = help != nullptr && help->isVisible() &&
                      help->browser().source().fileName() == "index.html";
        static_cast<frmPlayerList&>(list).CloseWindow();
    });
    window->RunPlayerList();
    EXPECT_TRUE(ownedByList);
}

TEST_F(HelpFromTheWindowsTest, MissingHelpIsExplainedAndTheGameGoesOn) {
    // InstallHelp is left out on purpose, so the contents page has nothing to open.
    LoadBoard(kSmallBoard);
    const std::string before = BoardToText(window->board());
    Find<QAction>("MenuHelpContents")->trigger();
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.title, "Zandrel Help");
    EXPECT_NE(message.text.find("could not be found"), std::string::npos);
    EXPECT_EQ(OwnedHelp(*window), nullptr);
    EXPECT_EQ(BoardToText(window->board()), before);
    EXPECT_FALSE(window->Busy());

    // Play goes on as before.
    LeftClick(CardFromText("AC"));
    LeftClick(CardFromText("2C"));
    EXPECT_EQ(window->board().gblSelectedCount, 2);
}

}  // namespace
}  // namespace zandrel::testing

#include <gmock/gmock.h>

#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "shell/first_start.h"
#include "shell/qt/qt_desktop_launcher.h"

namespace zandrel::testing {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

class TitleAndUpdatesTest : public MainWindowTest {
  protected:
    bool TitleShowing() { return Find<QDialog>("frmTitle") != nullptr; }

    // The program file, dated `days` ago at noon.
    // An install the player made by hand, with the updater beside the program.
    void InstallUpdater() {
        // The file is closed, and so written out, when this local goes at the end of the helper. A
        // failed ASSERT here leaves only the helper; the case itself runs on.
        QFile updater(folder.path() + "/s-update");
        ASSERT_TRUE(updater.open(QIODevice::WriteOnly));
        updater.write("the updater");
    }

    void AgeProgramFile(int days) {
        QFile file(folder.path() + "/zandrel");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the program");
        // Written out first, or closing the file would date it today again.
        ASSERT_TRUE(file.flush());
        // The time is set through the open handle, as setFileTime needs an open file.
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate::currentDate().addDays(-days), QTime(12, 0)),
                                     QFileDevice::FileModificationTime));
    }

    // Reads through a second PlayersFile, so the result is what reached the disk and not what the
    // window holds in memory. The load is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    PlayerRecord RecordOnDisk() {
        SeededRandom cipherRandom(5);
        PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
        PlayerRecord record;
        EXPECT_TRUE(roster.LoadPlayer(kPlayerName, record));
        return record;
    }

    std::vector<std::string> MessageTitles() const {
        std::vector<std::string> titles;
        for (const MessageRequest& message : effects.Messages()) {
            titles.push_back(message.title);
        }
        return titles;
    }
};

TEST_F(TitleAndUpdatesTest, TitlePlaysAllItsSoundsBeforeThePlayerListWithSoundOff) {
    std::vector<std::string> titleSounds;
    bool listDuringTitle = false;
    // Called for each effect while Load is still running. Waits are dropped, so any other effect
    // during the title counts towards the 20 expected below.
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (TitleShowing() && call.kind != RecordingEffects::Call::Kind::Wait) {
            titleSounds.push_back(call.text);
            listDuringTitle |= Find<QDialog>("frmPlayerList") != nullptr;
        }
    };
    LoadWithSound(false);
    // The callback holds references to this case's locals, which are gone before the fixture is
    // torn down, so it is taken off first.
    effects.onCall = nullptr;

    EXPECT_EQ(std::count(titleSounds.begin(), titleSounds.end(), "deal.wav"), 13);
    EXPECT_EQ(titleSounds.size(), 20u);
    EXPECT_EQ(titleSounds.front(), "ClickBg.wav");
    EXPECT_EQ(titleSounds.back(), "buttup.wav");
    EXPECT_FALSE(listDuringTitle);
    EXPECT_FALSE(TitleShowing()) << "the title closed by itself";
}

TEST_F(TitleAndUpdatesTest, CommandsAndClicksDuringTheTitleChangeNothing) {
    bool busyDuringTitle = false;
    int deals = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // The count moves only on a deal sound during the title, and the test for exactly 3 makes
        // the disturbance happen once, with the title still up.
        if (TitleShowing() && call.text == "deal.wav" && ++deals == 3) {
            busyDuringTitle = window->Busy();
            for (const char* command : {"MenuCheckForUpdates", "MenuViewPlayerList",
                                        "MenuFileNewGame", "MenuViewGameStats"}) {
                Find<QAction>(command)->trigger();
            }
            LeftClickAt({100, 100});
            RightClick();
        }
    };
    LoadWithSound(true);
    effects.onCall = nullptr;

    EXPECT_TRUE(busyDuringTitle);
    EXPECT_THAT(desktop.starts(), IsEmpty());
    // One game played is the deal made by Load itself; a New Game that got through would have made
    // it two.
    EXPECT_EQ(window->player().gblGamesPlayed, 1);
    EXPECT_EQ(window->board().gblCardsOnBoard, 56);
}

TEST_F(TitleAndUpdatesTest, UpdaterThatStartsEndsTheProgramWithTheRecordSaved) {
    LoadWithSound(true);
    // Changed in memory only, so finding this sum on disk shows that the record was saved on the
    // way out.
    window->player().gblBankroll = 123456;
    InstallUpdater();
    desktop.programsStart = true;
    Find<QAction>("MenuCheckForUpdates")->trigger();

    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(RecordOnDisk().gblBankroll, 123456);
    ASSERT_EQ(desktop.starts().size(), 1u);
    EXPECT_EQ(desktop.starts()[0].program, (folder.path() + "/s-update").toStdString());
    EXPECT_EQ(desktop.starts()[0].workingFolder, (folder.path() + "/").toStdString());
    EXPECT_THAT(effects.Messages(), IsEmpty());
}

TEST_F(TitleAndUpdatesTest, VersionCheckNoEndsTheProgramYesGoesOn) {
    LoadWithSound(true);
    desktop.pagesOpen = true;
    // Each answer must be queued before the trigger that asks for it. No updater is installed
    // here, so the check goes by way of a page instead of a program.
    effects.AnswerNext(MessageAnswer::Yes);
    Find<QAction>("MenuCheckForUpdates")->trigger();
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(window->board().gblGameInProgress);

    effects.AnswerNext(MessageAnswer::No);
    Find<QAction>("MenuCheckForUpdates")->trigger();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(MessageTitles(), std::vector<std::string>(2, "Version Check"));
}

TEST_F(TitleAndUpdatesTest, PlayerListChecksForUpdatesToo) {
    LoadWithSound(true);
    InstallUpdater();
    // Set up before RunPlayerList, which does not return until the list is closed; the callback
    // therefore closes it itself.
    WhenModalShows([this](QWidget& list) {
        list.findChild<QAction*>("MenuHelpCheckForUpdates")->trigger();
        static_cast<frmPlayerList&>(list).CloseWindow();
    });
    window->RunPlayerList();
    EXPECT_THAT(MessageTitles(), Contains("Error Launching Browser"));
    // The start is recorded even though it failed. That failure brings the error message and
    // leaves the program running.
    EXPECT_EQ(desktop.starts().size(), 1u);
    EXPECT_EQ(programEnds, 0);
}

TEST_F(TitleAndUpdatesTest, OldProgramIsOfferedACheckBeforeTheTitleAtTheFirstStart) {
    AgeProgramFile(200);
    std::vector<std::string> beforeTitle;
    bool titleSeen = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // Stays true once the title has been seen, so effects after the title has closed are not
        // taken for earlier ones.
        titleSeen |= TitleShowing();
        if (!titleSeen) {
            beforeTitle.push_back(call.kind == RecordingEffects::Call::Kind::Message
                                      ? "message " + call.message.title
                                      : call.Describe());
        }
    };
    effects.AnswerNext(MessageAnswer::No);
    LoadWithSound(true);
    effects.onCall = nullptr;

    EXPECT_EQ(std::count(beforeTitle.begin(), beforeTitle.end(), "message Version Check"), 1);
    EXPECT_THAT(desktop.starts(), IsEmpty());
}

TEST_F(TitleAndUpdatesTest, NoOfferOnceTheComputerHasStartedTheProgram) {
    AgeProgramFile(200);
    // Takes the first start before Load can. The program file is 200 days old as in the case
    // above, so the claim alone accounts for the missing offer.
    ASSERT_TRUE(ClaimFirstStart((folder.path() + "/").toStdString()));
    std::vector<std::string> messages;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.kind == RecordingEffects::Call::Kind::Message) {
            messages.push_back(call.message.title);
        }
    };
    LoadWithSound(true);
    effects.onCall = nullptr;
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(TitleAndUpdatesTest, OfferThatStartsTheUpdaterEndsTheProgramBeforeTheTitle) {
    AgeProgramFile(200);
    InstallUpdater();
    desktop.programsStart = true;
    effects.AnswerNext(MessageAnswer::Yes);
    // Load is called directly because its false result, given when the program ends during the
    // start, is part of what is checked.
    EXPECT_FALSE(window->Load());
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(desktop.starts().size(), 1u);
    EXPECT_THAT(effects.Sounds(), IsEmpty()) << "no title after the program ended";
}

// The desktop's own launcher, whose opener is a stand-in that ends with the status a
// case gives and writes down what it was asked to open.
class UpdateCheckOpenerTest : public TitleAndUpdatesTest,
                              public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        TitleAndUpdatesTest::SetUp();
        QFile opener(folder.path() + "/opener");
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        // Fills %1 with the folder and both %2 with the status; the %s is left for printf, which
        // writes each argument on a line of its own. With status 3 the script notes the address,
        // prints the complaint to stderr and exits with 3.
        opener.write(QString("#!/bin/sh\n"
                             "printf '%s\\n' \"$@\" > '%1/opened.txt'\n"
                             "[ %2 = 0 ] || echo \"no method available for opening '$1'\" >&2\n"
                             "exit %2\n")
                         .arg(folder.path())
                         .arg(GetParam())
                         .toUtf8());
        opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // Closing writes out the buffered text and drops the write handle; Linux refuses to run a
        // file that is still open for writing.
        opener.close();
        // Made before the window, which is handed a reference to it.
        launcher_ = std::make_unique<QtDesktopLauncher>(opener.fileName());
        window = std::make_unique<MainWindow>(
            MainWindowServices{effects, random, folder.path() + "/", folder.path() + "/",
                               [this] { ++programEnds; }, *launcher_, folder.path() + "/zandrel"});
    }
    // The window goes before the launcher it holds.
    void TearDown() override {
        window.reset();
        TitleAndUpdatesTest::TearDown();
    }

    // Gives an empty string if the opener never ran, since the script is what creates the file.
    QString Opened() {
        QFile opened(folder.path() + "/opened.txt");
        return opened.open(QIODevice::ReadOnly) ? QString::fromUtf8(opened.readAll()) : "";
    }

  private:
    // Belongs to the derived fixture, so it would be destroyed before the base's window if
    // TearDown did not reset that window first.
    std::unique_ptr<QtDesktopLauncher> launcher_;
};

TEST_P(UpdateCheckOpenerTest, TheBrowserErrorComesWheneverTheOpenerDidNotOpenThePage) {
    LoadWithSound(true);
    InstallHelp();
    effects.AnswerNext(MessageAnswer::Yes);
    Find<QAction>("MenuCheckForUpdates")->trigger();

    EXPECT_EQ(Opened(), "file://" + folder.path() + "/help/history.htm\n");
    // Status 0 leads to the version question, which takes the queued Yes; 1, 3 and 4 lead to the
    // error. Either way there is exactly one message and the game goes on.
    const char* expected = GetParam() == 0 ? "Version Check" : "Error Launching Browser";
    EXPECT_EQ(MessageTitles(), std::vector<std::string>{expected});
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(window->board().gblGameInProgress);
}

INSTANTIATE_TEST_SUITE_P(OpenerStatus, UpdateCheckOpenerTest, ::testing::Values(0, 1, 3, 4));

}  // namespace
}  // namespace zandrel::testing

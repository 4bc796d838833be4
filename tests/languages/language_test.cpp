#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/analyse_deal_window.h"
#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "languages/window_texts.h"
#include "players/qt/player_list_window.h"
#include "scoring/hand_kind.h"
#include "shell/qt/about_window.h"
#include "shell/qt/program_language.h"
#include "support/board_text.h"
#include "support/qt/run_modal.h"
#include "ui/panel_3d.h"

// Run once per shipped language (tests/CMakeLists.txt sets LANG): every window of the
// game opened in that language shows no English text a translation replaces, and every
// control has room for its text.
namespace zandrel::testing {
namespace {

class LanguageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        // Before any window is made, as the program does.
        static const QString language = LoadProgramLanguage(QCoreApplication::applicationDirPath());
        // Before the window too: the game looks for its language's help when it starts.
        InstallHelp();
        MainWindowTest::SetUp();
        ASSERT_FALSE(language.isEmpty()) << "no catalog for LANG=" << qgetenv("LANG").toStdString();
        inspector_ = std::make_unique<WindowInspector>(
            ReadCatalog(qEnvironmentVariable("ZANDREL_SOURCE_DIR") +
                        QString("/translations/zandrel_%1.ts").arg(language)),
            language == "en_XA");
        // Windows that come and go by themselves (the title, the shuffle's message) are
        // looked at while they show.
        poll_.setInterval(100);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            for (QWidget* shown : QApplication::topLevelWidgets()) {
                if (shown->isVisible() && !shown->objectName().isEmpty()) {
                    Inspect(*shown);
                }
            }
        });
        poll_.start();
    }

    void Inspect(QWidget& shown) { inspector_->Inspect(shown); }

    void ExpectNoFaults() {
        for (const MessageRequest& message : effects.Messages()) {
            inspector_->CheckText("message " + QString::fromStdString(message.title),
                                  QString::fromStdString(message.text));
            inspector_->CheckText("message title", QString::fromStdString(message.title));
        }
        std::vector<std::string> faults(inspector_->faults().begin(), inspector_->faults().end());
        EXPECT_THAT(faults, ::testing::IsEmpty());
    }

    // Once the window called `name` has come in (it shows and has stood still for a tenth of a
    // second: a window sliding in takes no clicks), looks at it, then closes it with a button;
    // the flag returned is set then.
    std::shared_ptr<bool> CloseWhenShown(const char* name, const char* closeButton) {
        auto seen = std::make_shared<bool>(false);
        auto* poll = new QTimer(&poll_);
        poll->setInterval(20);
        auto last = std::make_shared<QPoint>();
        auto stillFor = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout,
                         [this, poll, name, closeButton, seen, last, stillFor] {
                             QWidget* shown = ShownWindow(name);
                             if (shown == nullptr) {
                                 *stillFor = 0;
                                 return;
                             }
                             *stillFor = shown->pos() == *last ? *stillFor + 1 : 0;
                             *last = shown->pos();
                             if (*stillFor >= 5) {
                                 poll->stop();
                                 poll->deleteLater();
                                 Inspect(*shown);
                                 *seen = true;
                                 shown->findChild<QAbstractButton*>(closeButton)->click();
                             }
                         });
        poll->start();
        return seen;
    }

    // Opens a modal window with a command, looks at it, and closes it with a button.
    void OpenAndClose(const char* command, const char* name, const char* closeButton) {
        const std::shared_ptr<bool> seen = CloseWhenShown(name, closeButton);
        Find<QAction>(command)->trigger();
        EXPECT_TRUE(*seen) << name << " did not open";
    }

    std::unique_ptr<WindowInspector> inspector_;
    QTimer poll_;
};

TEST_F(LanguageTest, TheStartTheBoardAndEveryWindowOfItsMenus) {
    LoadWithSound(false);
    Inspect(*window);
    // Each hand's definition, as it pops up over the board while the pointer rests on its panel.
    for (int k = 0; k < kHandKinds; ++k) {
        auto* panel = Find<Panel3D>(QString("lblHand(%1)").arg(k).toUtf8().constData());
        QTest::mouseMove(panel, panel->rect().center());
        ASSERT_TRUE(Find<QWidget>("pnlHandDefinition")->isVisible()) << k;
        Inspect(*window);
    }
    OpenAndClose("MenuViewTopTenScores", "frmTopTen", "btnOK");
    OpenAndClose("MenuViewGameStats", "frmGameStats", "btnOK");
    OpenAndClose("MenuFilePauseGame", "frmGameStats", "btnOK");
    RunModal([this] { Find<QAction>("MenuHelpAbout")->trigger(); },
             [&] {
                 auto* about = static_cast<frmAbout*>(ShownWindow("frmAbout"));
                 if (about == nullptr) {
                     return false;
                 }
                 // Its button answers once the window has come in.
                 about->Activate();
                 Inspect(*about);
                 about->findChild<QAbstractButton*>("btnOk")->click();
                 return true;
             });
    // The quick start opens its example over itself; each is closed once looked at.
    QTimer quickStart;
    quickStart.setInterval(50);
    bool exampleSeen = false;
    QObject::connect(&quickStart, &QTimer::timeout, [&] {
        QWidget* example = ShownWindow("frmExample");
        QWidget* instructions = ShownWindow("frmInstructions");
        if (example != nullptr) {
            Inspect(*example);
            example->findChild<QAbstractButton*>("btnClose")->click();
            exampleSeen = true;
        } else if (instructions != nullptr && exampleSeen) {
            Inspect(*instructions);
            instructions->findChild<QAbstractButton*>("btnClose")->click();
        }
    });
    quickStart.start();
    Find<QAction>("MenuHelpOverview")->trigger();
    quickStart.stop();
    EXPECT_TRUE(exampleSeen);
    Find<QAction>("MenuHelpContents")->trigger();
    for (QWidget* help : window->findChildren<QWidget*>("frmHelp")) {
        // Once its list of pages has been laid out at the width the window gives it.
        QTest::qWait(200);
        Inspect(*help);
        help->close();
    }
    Find<QAction>("MenuViewHint")->trigger();
    ExpectNoFaults();
}

TEST_F(LanguageTest, ThePlayerListAndItsNewPlayerBox) {
    // At the start, before any game: players are added only then.
    WriteRosterOfOne(false, false, true);
    const std::shared_ptr<bool> boxSeen = CloseWhenShown("frmAddPlayer", "btnOkCancel(1)");
    WhenModalShows(
        [this](QWidget& list) {
            Inspect(list);
            list.findChild<QAction*>("MenuFileAddPlayer")->trigger();
            list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
            static_cast<frmPlayerList&>(list).ChoosePlayer();
        },
        2);
    ASSERT_TRUE(window->Load());
    EXPECT_TRUE(*boxSeen);
    ExpectNoFaults();
}

TEST_F(LanguageTest, ALostGamesStatisticsAndTheDealQuestions) {
    LoadBoard("9H 9S", false);
    const std::shared_ptr<bool> statsSeen = CloseWhenShown("frmGameStats", "btnOK");
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    EXPECT_TRUE(*statsSeen);
    OpenAndClose("MenuFileChooseDeal", "frmChooseDeal", "btnCancel");
    OpenAndClose("MenuFileAnalyseDeal", "frmAnalyseDeal", "btnClose");
    // The history, with the game just lost in it.
    OpenAndClose("MenuViewHistory", "frmHistory", "btnClose");
    ExpectNoFaults();
}

// The analysis's answers, each on a line of its own: no amount wrapped away from its words.
TEST_F(LanguageTest, TheAnalysisOfADealAnswersEachOnALineOfItsOwn) {
    LoadBoard("9H 9S", false);
    const std::shared_ptr<bool> statsSeen = CloseWhenShown("frmGameStats", "btnOK");
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    ASSERT_TRUE(*statsSeen);
    bool answered = false;
    RunModal([this] { Find<QAction>("MenuFileAnalyseDeal")->trigger(); },
             [&] {
                 auto* analyse = static_cast<AnalyseDealWindow*>(ShownWindow("frmAnalyseDeal"));
                 if (analyse == nullptr || !analyse->Solved()) {
                     return false;
                 }
                 QCoreApplication::processEvents();
                 Inspect(*analyse);
                 for (const char* name : {"lblYourScore", "lblBestScore", "lblCouldWin"}) {
                     auto* line = analyse->findChild<QLabel*>(name);
                     EXPECT_EQ(line->heightForWidth(line->width()),
                               QLabel(line->text(), analyse).sizeHint().height())
                         << name << " wraps: \"" << line->text().toStdString() << "\"";
                 }
                 answered = true;
                 analyse->findChild<QAbstractButton*>("btnClose")->click();
                 return true;
             });
    EXPECT_TRUE(answered);
    ExpectNoFaults();
}

TEST_F(LanguageTest, TheUpdateCheckOpensTheReleaseHistoryOfTheLanguage) {
    LoadWithSound(false);
    Find<QAction>("MenuCheckForUpdates")->trigger();
    // A language with help pages of its own has its own release history among them.
    const QString ownHelp = "/help/" + ProgramLanguage();
    const QString page =
        QDir(folder.path() + ownHelp).exists() ? ownHelp + "/history.htm" : "/help/history.htm";
    ASSERT_EQ(desktop.pages().size(), 1u);
    EXPECT_EQ(QString::fromStdString(desktop.pages()[0]), "file://" + folder.path() + page);
    ExpectNoFaults();

    // The releases in the language, dated as it writes dates: no English note, no YYYY-MM-DD.
    QFile shown(folder.path() + page);
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    const QString history = QString::fromUtf8(shown.readAll());
    EXPECT_FALSE(history.contains(QRegularExpression("\\b\\d{4}-\\d\\d-\\d\\d\\b")))
        << "an ISO date";
    if (page != "/help/history.htm") {
        QFile releases(qEnvironmentVariable("ZANDREL_SOURCE_DIR") + "/desktop/releases.txt");
        ASSERT_TRUE(releases.open(QIODevice::ReadOnly));
        const QRegularExpression english("^[0-9.]+\\|[0-9-]+\\|(.+)$");
        for (const QString& line : QString::fromUtf8(releases.readAll()).split('\n')) {
            if (const QRegularExpressionMatch note = english.match(line); note.hasMatch()) {
                EXPECT_FALSE(history.contains(note.captured(1)))
                    << "English: " << line.toStdString();
            }
        }
    }
}

TEST_F(LanguageTest, AWonGamesScoreboard) {
    LoadBoard("AS KS QS JS 10S", false);
    ResultsWatcher watcher("btnClose", *window);
    // Counted up, whole: the count itself runs too fast for the windows' poll.
    watcher.onCounted = [this](QWidget& scoreboard) { Inspect(scoreboard); };
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    EXPECT_TRUE(watcher.scoreboardSeen);
    Inspect(*window);
    ExpectNoFaults();
}

}  // namespace
}  // namespace zandrel::testing

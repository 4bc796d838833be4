#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QTimer>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "languages/window_texts.h"
#include "shell/qt/about_window.h"
#include "shell/qt/program_language.h"
#include "support/board_text.h"

// Run once per shipped language (tests/CMakeLists.txt sets LANG): every window of the
// game opened in that language shows no English text a translation replaces, and, for
// German and the developers' pseudo-language, every control has room for its text.
namespace zandrel::testing {
namespace {

class LanguageTest : public MainWindowTest {
  protected:
    void SetUp() override {
        // Before any window is made, as the program does.
        static const QString language = LoadProgramLanguage(QCoreApplication::applicationDirPath());
        MainWindowTest::SetUp();
        ASSERT_FALSE(language.isEmpty()) << "no catalog for LANG=" << qgetenv("LANG").toStdString();
        inspector_ = std::make_unique<WindowInspector>(
            ReadCatalog(QString(ZANDREL_SOURCE_DIR "/translations/zandrel_%1.ts").arg(language)),
            language == "en_XA");
        checkRoom_ = language == "en_XA" || language == "de";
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

    static QWidget* ShownWindow(const char* name) {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->objectName() == name && shown->isVisible()) {
                return shown;
            }
        }
        return nullptr;
    }

    // The help as the build lays it beside the program, copied beside this game.
    void InstallHelp() {
        const QString from = QCoreApplication::applicationDirPath() + "/help";
        QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString to = folder.path() + "/help" + file.mid(from.size());
            QDir().mkpath(QFileInfo(to).path());
            ASSERT_TRUE(QFile::copy(file, to)) << to.toStdString();
        }
    }

    void ExpectNoFaults() {
        for (const MessageRequest& message : effects.Messages()) {
            inspector_->CheckText("message " + QString::fromStdString(message.title),
                                  QString::fromStdString(message.text));
            inspector_->CheckText("message title", QString::fromStdString(message.title));
        }
        std::vector<std::string> faults(inspector_->faults().begin(), inspector_->faults().end());
        if (!checkRoom_) {
            std::erase_if(faults, [](const std::string& fault) {
                return fault.find(": clips ") != std::string::npos ||
                       fault.find(": has no room") != std::string::npos;
            });
        }
        EXPECT_THAT(faults, ::testing::IsEmpty());
    }

    // Once the window called `name` shows, looks at it, then closes it with a button.
    void CloseWhenShown(const char* name, const char* closeButton) {
        auto* poll = new QTimer(&poll_);
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [this, poll, name, closeButton] {
            if (QWidget* shown = ShownWindow(name)) {
                poll->stop();
                poll->deleteLater();
                Inspect(*shown);
                shown->findChild<QAbstractButton*>(closeButton)->click();
            }
        });
        poll->start();
    }

    // Opens a modal window with a command, looks at it, and closes it with a button.
    void OpenAndClose(const char* command, const char* name, const char* closeButton) {
        CloseWhenShown(name, closeButton);
        Find<QAction>(command)->trigger();
    }

    std::unique_ptr<WindowInspector> inspector_;
    bool checkRoom_ = false;
    QTimer poll_;
};

TEST_F(LanguageTest, TheStartTheBoardAndEveryWindowOfItsMenus) {
    LoadWithSound(false);
    Inspect(*window);
    OpenAndClose("MenuViewTopTenScores", "frmTopTen", "btnOK");
    OpenAndClose("MenuViewGameStats", "frmGameStats", "btnOK");
    OpenAndClose("MenuFilePauseGame", "frmGameStats", "btnOK");
    QTimer aboutPoll;
    aboutPoll.setInterval(20);
    QObject::connect(&aboutPoll, &QTimer::timeout, [&] {
        if (auto* about = static_cast<frmAbout*>(ShownWindow("frmAbout"))) {
            aboutPoll.stop();
            // Its button answers once the window has come in.
            about->Activate();
            Inspect(*about);
            about->findChild<QAbstractButton*>("btnOk")->click();
        }
    });
    aboutPoll.start();
    Find<QAction>("MenuHelpAbout")->trigger();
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
    InstallHelp();
    Find<QAction>("MenuHelpContents")->trigger();
    for (QWidget* help : window->findChildren<QWidget*>("frmHelp")) {
        Inspect(*help);
        help->close();
    }
    Find<QAction>("MenuViewHint")->trigger();
    ExpectNoFaults();
}

TEST_F(LanguageTest, ThePlayerListAndItsNewPlayerBox) {
    LoadWithSound(false);
    CloseWhenShown("frmAddPlayer", "btnOkCancel(1)");
    QTimer listPoll;
    listPoll.setInterval(20);
    QObject::connect(&listPoll, &QTimer::timeout, [&] {
        if (QWidget* list = ShownWindow("frmPlayerList")) {
            listPoll.stop();
            Inspect(*list);
            list->findChild<QAction*>("MenuFileAddPlayer")->trigger();
            list->findChild<QAbstractButton*>("btnClose")->click();
        }
    });
    listPoll.start();
    Find<QAction>("MenuViewPlayerList")->trigger();
    ExpectNoFaults();
}

TEST_F(LanguageTest, ALostGamesStatisticsAndTheDealQuestions) {
    LoadBoard("9H 9S", false);
    CloseWhenShown("frmGameStats", "btnOK");
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    OpenAndClose("MenuFileChooseDeal", "frmChooseDeal", "btnCancel");
    ExpectNoFaults();
}

TEST_F(LanguageTest, AWonGamesScoreboard) {
    LoadBoard("AS KS QS JS 10S", false);
    ResultsWatcher watcher("btnClose", *window);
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

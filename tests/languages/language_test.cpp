#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "languages/window_texts.h"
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
        MainWindowTest::SetUp();
        static const QString language = LoadProgramLanguage(QCoreApplication::applicationDirPath());
        ASSERT_FALSE(language.isEmpty()) << "no catalog for LANG=" << qgetenv("LANG").toStdString();
        inspector_ = std::make_unique<WindowInspector>(
            ReadCatalog(QString(ZANDREL_SOURCE_DIR "/translations/zandrel_%1.ts").arg(language)),
            language == "en_XA");
        checkRoom_ = language == "en_XA" || language == "de";
        // Windows that come and go by themselves (the title, the shuffle's message) are
        // looked at while they show.
        poll_.setInterval(40);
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
        if (!checkRoom_) {
            std::erase_if(faults, [](const std::string& fault) {
                return fault.find(": clips ") != std::string::npos ||
                       fault.find(": has no room") != std::string::npos;
            });
        }
        EXPECT_THAT(faults, ::testing::IsEmpty());
    }

    // Opens a modal window with a command, looks at it, and closes it with a button.
    void OpenAndClose(const char* command, const char* closeButton) {
        WhenModalShows([this, closeButton](QWidget& shown) {
            Inspect(shown);
            shown.findChild<QAbstractButton*>(closeButton)->click();
        });
        Find<QAction>(command)->trigger();
    }

    std::unique_ptr<WindowInspector> inspector_;
    bool checkRoom_ = false;
    QTimer poll_;
};

TEST_F(LanguageTest, TheStartTheBoardAndEveryWindowOfItsMenus) {
    LoadWithPreferences(false, true, true);
    Inspect(*window);
    OpenAndClose("MenuViewTopTenScores", "btnOK");
    OpenAndClose("MenuViewGameStats", "btnOK");
    OpenAndClose("MenuFilePauseGame", "btnOK");
    OpenAndClose("MenuHelpAbout", "btnOk");
    // The quick start opens its example over itself.
    WhenModalShows([this](QWidget& example) {
        Inspect(example);
        example.findChild<QAbstractButton*>("btnClose")->click();
    }, 2);
    OpenAndClose("MenuHelpOverview", "btnClose");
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
    WhenModalShows([this](QWidget& box) {
        Inspect(box);
        box.findChild<QAbstractButton*>("btnOkCancel(1)")->click();
    }, 2);
    WhenModalShows([this](QWidget& list) {
        Inspect(list);
        list.findChild<QAction*>("MenuFileAddPlayer")->trigger();
        list.findChild<QAbstractButton*>("btnClose")->click();
    });
    Find<QAction>("MenuViewPlayerList")->trigger();
    ExpectNoFaults();
}

TEST_F(LanguageTest, ALostGamesStatisticsAndTheDealQuestions) {
    LoadBoard("9H 9S", false);
    WhenModalShows([this](QWidget& stats) {
        Inspect(stats);
        stats.findChild<QAbstractButton*>("btnOK")->click();
    });
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    OpenAndClose("MenuFileChooseDeal", "btnCancel");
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

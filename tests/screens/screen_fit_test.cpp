#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <map>
#include <set>
#include <utility>

#include "app/analyse_deal_window.h"
#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"
#include "players/qt/player_list_window.h"
#include "screens/frame_on_screen.h"
#include "support/board_text.h"
#include "support/qt/run_modal.h"
#include "ui/frame_placement.h"
#include "ui/panel_3d.h"

// Run once for each screen of the table in tests/CMakeLists.txt: the offscreen
// platform is given that one screen, with window frames.
namespace zandrel::testing {
namespace {

class ScreenFitTest : public MainWindowTest {
  protected:
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    // A widget's own position is relative to its parent, so its top left corner is mapped to
    // global coordinates; the size needs no mapping.
    QRect OnScreen(const QWidget& widget) const {
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }

    QRect CardOnScreen(int column, int row) const {
        const Board& board = window->board();
        const QRect cell(board.CellX(column), board.CellY(row), board.gblCardWidth,
                         board.gblCardHeight);
        const BoardSurface& surface = window->surface();
        return surface.transform().ToWindow(cell).translated(surface.mapToGlobal(QPoint(0, 0)));
    }

    // On the screen and not cut off by the control it lies in.
    void ExpectWholeOnScreen(const QWidget& widget, const char* what) {
        ExpectOnScreen(OnScreen(widget), what);
        // The visible region is clipped by the parents and is empty for a hidden widget, so a
        // control that is not shown fails here too.
        EXPECT_EQ(widget.visibleRegion().boundingRect(), widget.rect())
            << what << " " << widget.objectName().toStdString() << " is cut off";
    }

    // Every window shown and at rest (windows slide in from the screen's edges),
    // frame and all, on the screen's available area; each window that leaves it
    // is told once, with the stage it was seen at.
    // True when every window shown is at rest.
    bool CheckEveryWindow(const char* stage) {
        bool allResting = true;
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            if (!shown->isVisible() || shown->width() <= 1) {
                lastFrames_.erase(shown);
                continue;
            }
            const QRect frame = FrameOnScreen(*shown);
            // Both what the platform shows and where Qt has put the window, and the
            // platform showing it there.
            const std::pair<QRect, QRect> place(frame, shown->frameGeometry());
            const bool resting = std::exchange(lastFrames_[shown], place) == place &&
                                 !FramedWindowsKeptOnScreen::InMotion(*shown) &&
                                 ShownWhereQtPutIt(*shown);
            allResting = allResting && resting;
            if (resting) {
                ExpectEveryMenuShown(*shown, stage);
            }
            if (!resting || ScreenWorkArea().contains(frame)) {
                continue;
            }
            const std::string name = shown->objectName().toStdString() + " " + stage;
            if (toldOff_.insert(name).second) {
                ADD_FAILURE() << name << ": " << Described(frame) << " leaves the area "
                              << Described(ScreenWorkArea());
            }
        }
        return allResting;
    }

    // A menu bar with room for its menus shows them all, none behind its overflow
    // button; told once for each window and stage.
    void ExpectEveryMenuShown(const QWidget& window, const char* stage) {
        for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
            const auto* overflow = bar->findChild<QToolButton*>("qt_menubar_ext_button");
            const std::string name = window.objectName().toStdString() + " " + stage;
            if (bar->isVisible() && overflow != nullptr && overflow->isVisible() &&
                toldOff_.insert(name + " menus").second) {
                ADD_FAILURE() << name
                              << ": the menu bar hides its menus behind its overflow button";
            }
        }
    }

    std::set<std::string> toldOff_;
    std::map<QWidget*, std::pair<QRect, QRect>> lastFrames_;

    // The screen the test runs on, for each failure to name.
    static std::string ScreenDescribed() {
        const QScreen& screen = *QGuiApplication::primaryScreen();
        return QString("screen %1x%2 at scale %3")
            .arg(screen.size().width())
            .arg(screen.size().height())
            .arg(screen.devicePixelRatio())
            .toStdString();
    }

    static std::string Described(const QRect& area) {
        return QString("%1,%2 %3x%4")
            .arg(area.x())
            .arg(area.y())
            .arg(area.width())
            .arg(area.height())
            .toStdString();
    }

    // The window with its frame, as the window manager has drawn it once it has
    // answered the last move asked of it.
    void ExpectFrameOnScreen(const QWidget& window, const char* what) {
        for (int i = 0; i < 100 && !ShownWhereQtPutIt(window); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        const QRect frame = FrameOnScreen(window);
        EXPECT_TRUE(ScreenWorkArea().contains(frame))
            << what << "'s frame at " << Described(frame) << " leaves the screen's area "
            << Described(ScreenWorkArea());
    }

    void ExpectOnScreen(const QRect& part, const char* what) {
        EXPECT_TRUE(Available().contains(part))
            << what << " at " << part.x() << "," << part.y() << " " << part.width() << "x"
            << part.height() << " leaves the screen's area " << Available().width() << "x"
            << Available().height();
    }
};

TEST_F(ScreenFitTest, TheWholeWindowAndEveryCardLieOnTheScreen) {
    LoadWithSound(false);
    SCOPED_TRACE(ScreenDescribed());

    ExpectFrameOnScreen(*window, "the main window");
    ExpectOnScreen(OnScreen(*window->menuBar()), "the menu bar");
    for (int i = 0; i < 8; ++i) {
        const QString name = QString("Command3D2(%1)").arg(i);
        ExpectWholeOnScreen(*Find<QWidget>(name.toUtf8().constData()), "a toolbar button");
    }
    const Panel3D& status = *Find<Panel3D>("Panel3D1");
    ExpectWholeOnScreen(status, "the status bar");
    ExpectWholeOnScreen(*Find<Panel3D>("c_score"), "the game score");

    int handTop = OnScreen(status).top();
    for (int k = 0; k < 9; ++k) {
        const QString name = QString("lblHand(%1)").arg(k);
        const Panel3D& panel = *Find<Panel3D>(name.toUtf8().constData());
        const QRect hand = OnScreen(panel);
        ExpectWholeOnScreen(panel, "a hand panel");
        EXPECT_LE(hand.bottom(), OnScreen(status).top()) << "a hand panel covers the status bar";
        handTop = std::min(handTop, hand.top());
    }

    const Board& board = window->board();
    const int toolbarBottom = OnScreen(*Find<Panel3D>("c_Title")).bottom();
    for (int c = 1; c <= board.gblNumCols; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const QRect card = CardOnScreen(c, r);
            ExpectOnScreen(card, "a card");
            EXPECT_GT(card.top(), toolbarBottom) << "column " << c << " row " << r;
            EXPECT_LT(card.bottom(), handTop) << "column " << c << " row " << r;
        }
    }
}

// A new player's first start: the title, the empty player list, the add-player
// box, the list with the new name, the first deal and the quick start with its
// example, every window on the screen whenever it is at rest.
TEST_F(ScreenFitTest, EveryWindowOfAFirstStartLiesOnTheScreenAtEveryStage) {
    bool loaded = false;
    int polls = 0;
    bool named = false;
    const bool done =
        RunModal([&] { loaded = window->Load(); },
                 [&] {
                     ++polls;
                     // A new player's quick start, its example over it.
                     for (const char* name : {"frmExample", "frmInstructions"}) {
                         if (QWidget* help = ShownWindow(name)) {
                             if (CheckEveryWindow(name)) {
                                 help->findChild<QAbstractButton*>("btnClose")->click();
                                 return std::string(name) == "frmInstructions";
                             }
                             return false;
                         }
                     }
                     if (QWidget* box = ShownWindow("frmAddPlayer")) {
                         CheckEveryWindow("with the add-player box");
                         auto* name = box->findChild<QLineEdit*>("txtPlayerName");
                         if (name->text().isEmpty()) {
                             QTest::keyClicks(name, "Ann");
                         }
                         if (polls % 10 == 0) {
                             named = true;
                             QTest::keyClick(name, Qt::Key_Return);
                         }
                         return false;
                     }
                     auto* list = static_cast<frmPlayerList*>(ShownWindow("frmPlayerList"));
                     if (list == nullptr) {
                         CheckEveryWindow("during the title");
                         return false;
                     }
                     CheckEveryWindow("with the player list");
                     auto* names = list->findChild<QListWidget*>("lstNames");
                     if (polls % 20 != 0) {
                         return false;
                     }
                     if (names->count() == 0 && !named) {
                         QMetaObject::invokeMethod(list->findChild<QAction*>("MenuFileAddPlayer"),
                                                   &QAction::trigger, Qt::QueuedConnection);
                     } else if (names->count() > 0) {
                         names->setCurrentRow(0);
                         list->ChoosePlayer();
                     }
                     return false;
                 });
    ASSERT_TRUE(done);
    ASSERT_TRUE(loaded);
    CheckEveryWindow("at the first deal");
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    CheckEveryWindow("after the first deal");
}

// Maximised and full screen the board grows with the window: every card still on
// the screen, a click at a card as shown marks that card, and the keyboard's frame
// lies on the card it names.
TEST_F(ScreenFitTest, TheBoardScaledToAMaximisedOrFullScreenWindowIsPlayedAsShown) {
    LoadBoard("9H 9S 2C 5D KH\n4C 7D 8S JH QC", false);
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(state == Qt::WindowMaximized ? "maximised" : "full screen");
        window->setWindowState(state);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
        const BoardSurface& surface = window->surface();
        const TableTransform& transform = surface.transform();
        // Text as large as a screen of ratio 1 shows it, to a rounding of the frame.
        EXPECT_GE(transform.scale() * surface.devicePixelRatioF(), 0.99);
        const QRect shown = transform.LayoutArea().translated(surface.mapToGlobal(QPoint(0, 0)));
        ExpectOnScreen(shown, "the scaled table");

        const CardId card = CardFromText(state == Qt::WindowMaximized ? "5D" : "8S");
        LeftClick(card);
        EXPECT_EQ(window->board().cards.GetUser2(card), -1) << "the card clicked is not marked";
        LeftClick(card);

        QTest::keyClick(&window->surface(), Qt::Key_Right);
        ASSERT_TRUE(surface.focusedCard().has_value());
        const FocusedCard framed = *surface.focusedCard();
        const CardArea area = VisibleCardArea(window->board(), framed.card);
        EXPECT_EQ(framed.area, QRect(area.x, area.y, area.width, area.height));
        const QRect onScreen = transform.ToWindow(framed.area);
        EXPECT_EQ(window->surface().FocusedCardItem()->rect(),
                  QRect(surface.mapToGlobal(onScreen.topLeft()), onScreen.size()));
        window->surface().HideFocusFrame();
        window->setWindowState(Qt::WindowNoState);
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
    }
    ExpectFrameOnScreen(*window, "the main window back at its size");
}

// The cards of the line's board and the hand panels that the analysis window hides, in pixels.
long long HiddenBy(const QRect& frame, const std::vector<QRect>& shown) {
    long long hidden = 0;
    for (const QRect& area : shown) {
        const QRect covered = frame.intersected(area);
        hidden +=
            covered.isEmpty() ? 0 : static_cast<long long>(covered.width()) * covered.height();
    }
    return hidden;
}

TEST_F(ScreenFitTest, TheAnalysisOfADealHidesNoCardOfItsLineWhereTheScreenHasRoom) {
    // With sound, whose marks tell when the line has reached its first card.
    LoadBoard("9H 9S 2C 5D KH", true);
    WhenModalShows([](QWidget& stats) { stats.findChild<QAbstractButton*>("btnOK")->click(); });
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    ASSERT_FALSE(window->board().gblGameInProgress);

    std::vector<QRect> shown;
    QRect frame;
    QRect owner;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        auto* analyse = static_cast<AnalyseDealWindow*>(ShownWindow("frmAnalyseDeal"));
        if (call.text != "Bloop2.wav" || analyse == nullptr || !shown.empty()) {
            return;
        }
        const Board& board = window->board();
        for (int c = 1; c <= board.gblColsLeft; ++c) {
            for (int r = 1; r <= board.gblNumRows; ++r) {
                if (const CardId k = board.BoardGrid[c][r]; k != kNoCard) {
                    shown.push_back(CardOnScreen(c, r));
                }
            }
        }
        for (int k = 0; k < 9; ++k) {
            shown.push_back(OnScreen(*Find<Panel3D>(QString("lblHand(%1)").arg(k).toUtf8())));
        }
        frame = analyse->frameGeometry();
        ExpectFrameOnScreen(*analyse, "the analysis window");
        owner = window->frameGeometry();
        analyse->findChild<QPushButton*>("btnStop")->click();
    };
    WhenModalShows(
        [](QWidget& shownWindow) {
            auto& analyse = static_cast<AnalyseDealWindow&>(shownWindow);
            QElapsedTimer waited;
            waited.start();
            while (!analyse.Solved() && waited.elapsed() < 30'000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            analyse.findChild<QPushButton*>("btnShowMe")->click();
            analyse.findChild<QPushButton*>("btnClose")->click();
        },
        0);
    Find<QAction>("MenuFileAnalyseDeal")->trigger();
    effects.onCall = nullptr;

    ASSERT_FALSE(shown.empty()) << "the line was not shown";
    ExpectOnScreen(frame, "the analysis window");
    const QRect corner(owner.bottomRight() - QPoint(frame.width(), frame.height()) + QPoint(1, 1),
                       frame.size());
    EXPECT_LE(HiddenBy(frame, shown), HiddenBy(corner, shown));
    // The main window stands in the middle: half the room it leaves lies on either side.
    if (Available().width() - owner.width() >= 2 * frame.width() ||
        Available().height() - owner.height() >= 2 * frame.height()) {
        EXPECT_EQ(HiddenBy(frame, shown), 0)
            << "at " << frame.x() << "," << frame.y() << " beside the window at " << owner.x()
            << "," << owner.y() << " " << owner.width() << "x" << owner.height();
    }
}

// A won game's scoreboard, counted up, and the top ten it opens: each window at rest
// lies wholly on the screen, and the scoreboard's buttons can be reached.
TEST_F(ScreenFitTest, TheWindowsThatEndAWonGameLieOnTheScreen) {
    LoadBoard("AS KS QS JS 10S", false);
    ResultsWatcher watcher("btnClose", *window);
    bool counted = false;
    watcher.onCounted = [&](QWidget& scoreboard) {
        CheckEveryWindow("at the end of a won game");
        ExpectFrameOnScreen(scoreboard, "the scoreboard");
        for (const QAbstractButton* button : scoreboard.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&scoreboard)) {
                ExpectWholeOnScreen(*button, "a scoreboard button");
            }
        }
        counted = true;
    };
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout,
                     [this] { CheckEveryWindow("at the end of a won game"); });
    watch.start();
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    watch.stop();
    EXPECT_TRUE(watcher.scoreboardSeen);
    EXPECT_TRUE(counted);
}

// A window opened from the board's menus, and the button that leaves it (none for
// the help, which is not modal and is closed as its window manager would).
struct MenuWindowCase {
    const char* label;
    const char* command;
    const char* window;
    const char* button;
};

class MenuWindowFitTest : public ScreenFitTest,
                          public ::testing::WithParamInterface<MenuWindowCase> {};

// Once at rest the window lies wholly inside the screen's area with its frame, and
// every button it shows can be reached.
TEST_P(MenuWindowFitTest, OpensWhollyOnTheScreenWithItsButtonsInReach) {
    const MenuWindowCase& given = GetParam();
    InstallHelp();
    // A game played, so that the history has a line to show.
    LoadBoard("9H 9S 2C 5D KH", false);
    SCOPED_TRACE(ScreenDescribed());
    bool seen = false;
    const auto look = [&](QWidget& shown) {
        ExpectFrameOnScreen(shown, given.window);
        for (const QAbstractButton* button : shown.findChildren<QAbstractButton*>()) {
            if (button->isVisibleTo(&shown)) {
                ExpectWholeOnScreen(*button, given.window);
            }
        }
        seen = true;
    };
    if (given.button == nullptr) {
        Find<QAction>(given.command)->trigger();
        QWidget* help = nullptr;
        for (int i = 0; i < 20 && !(help = ShownWindow(given.window)); ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_NE(help, nullptr) << given.window << " did not open";
        // Once its page and contents are laid out.
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
        look(*help);
        help->close();
    } else {
        RunModal([&] { Find<QAction>(given.command)->trigger(); },
                 [&] {
                     QWidget* shown = ShownWindow(given.window);
                     if (shown == nullptr || !CheckEveryWindow(given.window)) {
                         return false;
                     }
                     look(*shown);
                     shown->findChild<QAbstractButton*>(given.button)->click();
                     return true;
                 });
    }
    EXPECT_TRUE(seen) << given.window << " was never seen at rest";
}

INSTANTIATE_TEST_SUITE_P(
    FromTheMenus, MenuWindowFitTest,
    ::testing::Values(
        MenuWindowCase{"Help", "MenuHelpContents", "frmHelp", nullptr},
        MenuWindowCase{"TopTen", "MenuViewTopTenScores", "frmTopTen", "btnOK"},
        MenuWindowCase{"GameStats", "MenuViewGameStats", "frmGameStats", "btnOK"},
        MenuWindowCase{"Pause", "MenuFilePauseGame", "frmGameStats", "btnOK"},
        MenuWindowCase{"About", "MenuHelpAbout", "frmAbout", "btnOk"},
        MenuWindowCase{"ChooseDeal", "MenuFileChooseDeal", "frmChooseDeal", "btnCancel"},
        MenuWindowCase{"History", "MenuViewHistory", "frmHistory", "btnClose"},
        MenuWindowCase{"PlayerList", "MenuViewPlayerList", "frmPlayerList", "btnClose"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace zandrel::testing

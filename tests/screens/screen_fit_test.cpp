#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "app/analyse_deal_window.h"
#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/panel_3d.h"

// Run once for each screen of the table in tests/CMakeLists.txt: the offscreen
// platform is given that one screen, with window frames.
namespace zandrel::testing {
namespace {

class ScreenFitTest : public MainWindowTest {
  protected:
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QRect OnScreen(const QWidget& widget) const {
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }

    QRect CardOnScreen(int column, int row) const {
        const Board& board = window->board();
        const QRect cell(board.CellX(column), board.CellY(row), board.gblCardWidth,
                         board.gblCardHeight);
        return cell.translated(window->surface().mapToGlobal(QPoint(0, 0)));
    }

    // On the screen and not cut off by the control it lies in.
    void ExpectWholeOnScreen(const QWidget& widget, const char* what) {
        ExpectOnScreen(OnScreen(widget), what);
        EXPECT_EQ(widget.visibleRegion().boundingRect(), widget.rect())
            << what << " " << widget.objectName().toStdString() << " is cut off";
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
    const QScreen& screen = *QGuiApplication::primaryScreen();
    SCOPED_TRACE(QString("screen %1x%2 at scale %3")
                     .arg(screen.size().width())
                     .arg(screen.size().height())
                     .arg(screen.devicePixelRatio())
                     .toStdString());

    ExpectOnScreen(window->frameGeometry(), "the frame");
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

}  // namespace
}  // namespace zandrel::testing

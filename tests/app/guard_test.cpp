/*
 * Sends input to the main window while it is busy with a deal, a play or a pause, and checks what
 * is dropped, what is kept for later and what is refused. Most tests get in through a hook:
 * effects.onCall runs when the window asks for a sound or a wait, WhenModalShows when a dialog is
 * up. The hook has to be set first, because the call that starts the sequence returns only once it
 * is over. Hooks report through locals that start at the failing value, so a hook that never runs
 * fails its test.
 */
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/main_window_fixture.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

// The pair of nines at the foot of columns 1 and 2 leaves; the kings of
// column 4 stay where they are.
constexpr std::string_view kPairBoard =
    "2C 3D .  KS 7C 8D JH QS\n"
    "9H 9S 9D KC 2D 3H 5C 6D";

// Commands during the first deal change nothing; a click on a card already laid
// waits for the deal to end, and then marks its card.
TEST_F(MainWindowTest, CommandsDuringTheFirstDealChangeNothingAndAClickWaitsForItsEnd) {
    bool menusOpenDuringShuffle = true;
    int commandsSent = 0;
    int clicksSent = 0;
    CardId clicked = kNoCard;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.kind == RecordingEffects::Call::Kind::Wait && call.seconds == 2.5f) {
            menusOpenDuringShuffle = Find<QMenu>("MenuGame")->isEnabled();
            for (const char* command : {"MenuFileNewGame", "MenuFileRestart", "MenuViewPlayerList",
                                        "MenuViewGameStats", "MenuFilePauseGame", "MenuViewHint"}) {
                // The count goes up whether or not the item is on, so the six expected below show
                // that this wait came exactly once.
                Find<QAction>(command)->trigger();
                ++commandsSent;
            }
        }
        // The title deals its tiles with the same sound before the board's deal.
        if (call.text == "deal.wav" && clicksSent == 0 && Find<QDialog>("frmTitle") == nullptr) {
            const Board& board = window->board();
            clicked = board.BoardGrid[1][1];
            LeftClickAt({board.cards.GetCardX(clicked) + 35, board.cards.GetCardY(clicked) + 8});
            // Checked inside the hook, straight after the click; the same count is 1 once the load
            // is over, which shows that the click was kept and not lost.
            EXPECT_EQ(board.gblSelectedCount, 0) << "marked in the middle of the deal";
            ++clicksSent;
        }
    };
    LoadWithSound(true);
    // The hook refers to locals of this test, while effects belongs to the fixture and outlives
    // them, so it must not stay set.
    effects.onCall = nullptr;

    EXPECT_EQ(commandsSent, 6);
    EXPECT_EQ(clicksSent, 1);
    EXPECT_FALSE(menusOpenDuringShuffle);
    EXPECT_EQ(window->player().gblGamesPlayed, 1) << "the entry fee was charged more than once";
    EXPECT_EQ(window->board().gblCardsOnBoard, 56);
    EXPECT_EQ(window->board().gblSelectedCount, 1);
    EXPECT_EQ(window->board().cards.GetUser2(clicked), -1);
    EXPECT_EQ(window->tally().gblHandsPlayed, 0);
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_TRUE(Find<QMenu>("MenuGame")->isEnabled());
}

TEST_F(MainWindowTest, MinimiseAndRestoreDuringThePauseLeaveTheClockStopped) {
    LoadBoard(kPairBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    auto* timer = Find<QTimer>("Timer1");
    // Without a running clock here, finding it stopped during the pause would prove nothing.
    ASSERT_TRUE(timer->isActive());

    bool runningAfterRestore = true;
    WhenModalShows([&](QWidget& stats) {
        window->showMinimized();
        window->showNormal();
        // Read before btnOK is clicked, since closing the dialog starts the clock again.
        runningAfterRestore = timer->isActive();
        stats.findChild<QAbstractButton*>("btnOK")->click();
    });
    Find<QAction>("MenuFilePauseGame")->trigger();

    EXPECT_FALSE(runningAfterRestore);
    EXPECT_TRUE(timer->isActive()) << "Resume starts the clock again";
}

TEST_F(MainWindowTest, APlayKeepsThePartOfASecondAlreadyCounted) {
    // Pairs enough for the game to go on after two plays.
    LoadBoard(
        "2C 3D 4H KS 7C 8D JH QS\n"
        "9H 9S 5H KC 7D 8H JC QD",
        false);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    auto* timer = Find<QTimer>("Timer1");
    ASSERT_TRUE(timer->isActive());
    QTest::qWait(400);
    // After 400 ms of a one-second tick about 600 ms are left. A play that restarted the timer
    // would put it back near 1000, above the value kept here.
    const int remainingBefore = timer->remainingTime();
    ASSERT_LT(remainingBefore, 700);

    LeftClick(CardFromText("KS"));
    LeftClick(CardFromText("KC"));
    RightClick();
    ASSERT_EQ(window->tally().gblHandsPlayed, 2);
    EXPECT_LE(timer->remainingTime(), remainingBefore) << "the play restarted the clock's second";
}

TEST_F(MainWindowTest, ALeftClickDuringAPlayIsAppliedWhenThePlayEnds) {
    LoadBoard(kPairBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    // Both points are taken while the cards still lie in place. The two of clubs drops once the
    // nine below it has left, so its old point no longer meets it when the kept clicks are
    // applied.
    const QPoint onStayingKing = PointOn(CardFromText("KS"));
    const QPoint onFallingTwo = PointOn(CardFromText("2C"));
    bool busyPointer = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav" && !busyPointer) {
            // Set before the clicks go out, so once the busy pointer has been seen, no later sound
            // of the play sends them again.
            busyPointer = window->cursor().shape() == Qt::BusyCursor;
            LeftClickAt(onStayingKing);
            LeftClickAt(onFallingTwo);
            RightClick();
        }
    };
    RightClick();
    effects.onCall = nullptr;

    EXPECT_TRUE(busyPointer);
    EXPECT_NE(window->cursor().shape(), Qt::BusyCursor);
    const Board& board = window->board();
    // The right click sent during the play adds no hand, and the king's mark outlasts it.
    EXPECT_EQ(window->tally().gblHandsPlayed, 1);
    EXPECT_EQ(board.gblSelectedCount, 1) << BoardToText(board);
    EXPECT_EQ(board.cards.GetUser2(CardFromText("KS")), -1);
    EXPECT_EQ(board.cards.GetUser2(CardFromText("2C")), 0)
        << "the two fell away from the point clicked";
}

TEST_F(MainWindowTest, TheWindowCannotBeClosedInTheMiddleOfAPlay) {
    LoadBoard(kPairBoard);
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    bool closed = true;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (call.text == "buttup.wav") {
            // QWidget::close returns false when the window turns the request down. The play must
            // still run to its end, hence the one hand expected below.
            closed = window->close();
        }
    };
    RightClick();
    effects.onCall = nullptr;

    EXPECT_FALSE(closed);
    EXPECT_EQ(programEnds, 0);
    EXPECT_EQ(window->tally().gblHandsPlayed, 1);
    EXPECT_TRUE(window->board().gblGameInProgress);
}

}  // namespace
}  // namespace zandrel::testing

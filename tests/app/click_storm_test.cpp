#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/quick_start_closer.h"
#include "app/results_watcher.h"
#include "board/qt/board_surface.h"
#include "board_invariants.h"
#include "common/money.h"
#include "players/players_file.h"
#include "scoring/top_ten.h"
#include "self_player.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

// Where a game stands when a burst of the storm comes in.
enum class Phase { Deal, Removal, Celebration, Scoreboard, Count };

constexpr const char* kPhaseNames[] = {"deal", "removal", "celebration", "scoreboard"};

// Seeded bursts of presses, releases, keys, menu commands, toolbar buttons and
// the sound box, all aimed at the main window while one of its sequences runs.
// A window that one of them opens is counted and closed.
class ClickStorm {
  public:
    ClickStorm(MainWindow& window, unsigned seed) : window_(window), rng_(seed) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (!action->objectName().isEmpty()) {
                actions_.push_back(action);
            }
        }
        for (Button3D* button : window.findChildren<Button3D*>()) {
            if (button->objectName().startsWith("Command3D2")) {
                buttons_.push_back(button);
            }
        }
        for (Panel3D* panel : window.findChildren<Panel3D*>()) {
            if (panel->objectName().startsWith("lblHand")) {
                panels_.push_back(panel);
            }
        }
        soundBox_ = window.findChild<QCheckBox*>("chkSound");
        watch_.setInterval(5);
        QObject::connect(&watch_, &QTimer::timeout, [this] { CloseWindowsOpenedByTheStorm(); });
    }

    void Burst() {
        // A window the storm opened has sequences of its own; no storm inside a storm.
        if (before_ != nullptr) {
            return;
        }
        const std::set<QWidget*> shown = VisibleWindows();
        before_ = &shown;
        watch_.start();
        for (int n = Pick(1, 4); n > 0; --n) {
            FireOne();
        }
        CloseWindowsOpenedByTheStorm();
        watch_.stop();
        before_ = nullptr;
    }

    int fired = 0;
    std::vector<std::string> windowsOpened;

  private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    QPoint OnTheBoard() {
        const QWidget& surface = window_.surface();
        return {Pick(0, surface.width() - 1), Pick(0, surface.height() - 1)};
    }

    void FireOne() {
        ++fired;
        QWidget& surface = window_.surface();
        const Qt::MouseButton button = Pick(0, 2) == 0 ? Qt::RightButton : Qt::LeftButton;
        switch (Pick(0, 8)) {
            case 0:
                QTest::mousePress(&surface, button, Qt::NoModifier, OnTheBoard());
                break;
            case 1:
                QTest::mouseRelease(&surface, button, Qt::NoModifier, OnTheBoard());
                break;
            case 2:
            case 3:
                QTest::mouseClick(&surface, button, Qt::NoModifier, OnTheBoard());
                break;
            case 4: {
                static const Qt::Key kKeys[] = {
                    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,  Qt::Key_F1,   Qt::Key_F2,
                    Qt::Key_F3,     Qt::Key_F5,     Qt::Key_Z,      Qt::Key_N,    Qt::Key_H,
                    Qt::Key_U,      Qt::Key_P,      Qt::Key_Delete, Qt::Key_Left, Qt::Key_Tab};
                const Qt::KeyboardModifier modifier =
                    Pick(0, 2) == 0 ? Qt::ControlModifier : Qt::NoModifier;
                QTest::keyClick(&window_, kKeys[Pick(0, std::size(kKeys) - 1)], modifier);
                break;
            }
            case 5:
            case 6:
                actions_[Pick(0, static_cast<int>(actions_.size()) - 1)]->trigger();
                break;
            case 7:
                QTest::mouseClick(buttons_[Pick(0, static_cast<int>(buttons_.size()) - 1)],
                                  Qt::LeftButton);
                break;
            default:
                if (Pick(0, 1) == 0 && soundBox_ != nullptr) {
                    QTest::mouseClick(soundBox_, Qt::LeftButton);
                } else {
                    QTest::mouseClick(panels_[Pick(0, static_cast<int>(panels_.size()) - 1)],
                                      Qt::RightButton);
                }
                break;
        }
    }

    static std::set<QWidget*> VisibleWindows() {
        std::set<QWidget*> shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible()) {
                shown.insert(widget);
            }
        }
        return shown;
    }

    void CloseWindowsOpenedByTheStorm() {
        if (before_ == nullptr) {
            return;
        }
        for (QWidget* widget : VisibleWindows()) {
            if (before_->count(widget) == 0 && widget != &window_) {
                windowsOpened.push_back(widget->objectName().toStdString() + " (" +
                                        widget->metaObject()->className() + ")");
                // Some windows close only through their own buttons; a dialog
                // left up would hold the test in its loop for ever.
                if (!widget->close()) {
                    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
                        dialog->done(QDialog::Rejected);
                    }
                    widget->hide();
                }
            }
        }
    }

    MainWindow& window_;
    std::mt19937 rng_;
    std::vector<QAction*> actions_;
    std::vector<Button3D*> buttons_;
    std::vector<Panel3D*> panels_;
    QCheckBox* soundBox_ = nullptr;
    QTimer watch_;
    const std::set<QWidget*>* before_ = nullptr;
};

// Whole games played with the mouse while storms hit the window in every
// sequence: the deal, each removal, and the celebration and final scoreboard of
// a won game.
class ClickStormTest : public MainWindowTest, public ::testing::WithParamInterface<unsigned> {
  protected:
    // The score the tally's own hand counts add up to.
    static int ScoreOfCounts(const GameTally& tally) {
        int score = 0;
        for (int kind = 0; kind < kHandKinds; ++kind) {
            score += tally.gblHandCount[kind] * InfoOf(static_cast<HandKind>(kind)).points;
        }
        return score;
    }

    // The marks a storm's deferred clicks left are taken off, as a player would.
    void ClearMarks() {
        Board& board = window->board();
        for (int guard = 0; board.gblSelectedCount > 0 && guard < 10; ++guard) {
            for (CardId k : board.Selection) {
                if (k != kNoCard && board.cards.GetUser2(k) == -1) {
                    LeftClick(k);
                    break;
                }
            }
        }
        ASSERT_EQ(board.gblSelectedCount, 0);
    }

    // What the screen shows is what the board and the tally say: drawing the
    // whole board afresh changes no pixel, and the status bar shows the score.
    void ExpectScreenAgrees(const std::string& where) {
        const QImage shown = window->surface().canvas();
        window->table().RepaintWholeWindow();
        EXPECT_TRUE(window->surface().canvas() == shown)
            << "the board on screen differs from the board " << where;
        EXPECT_EQ(Find<Panel3D>("c_score")->caption().toStdString(),
                  "Game:  " + FormatMoney(window->tally().gblGameScore))
            << where;
    }
};

TEST_P(ClickStormTest, NoPlayIsScoredTwiceAndBoardTallyAndScreenAgree) {
    random = SeededRandom(GetParam());
    ClickStorm storm(*window, GetParam() * 7919u);
    Phase phase = Phase::Deal;
    std::array<int, static_cast<int>(Phase::Count)> bursts{};
    int calls = 0;
    // Storms come in while the deal and the plays run, not while the test marks
    // its cards: a click kept through a mark would change the set it plays.
    bool armed = true;
    effects.onCall = [&](const RecordingEffects::Call&) {
        // The storm may have switched the sound off: the celebration is known by
        // its message over a finished game, not by its sound.
        if (phase == Phase::Removal && !window->board().gblGameInProgress &&
            ShownWindow("frmMsg") != nullptr) {
            phase = Phase::Celebration;
        }
        if (ShownWindow("frmScoreboard") != nullptr) {
            phase = Phase::Scoreboard;
        }
        if (armed && window->Busy() && ++calls % 2 == 0) {
            ++bursts[static_cast<int>(phase)];
            storm.Burst();
        }
    };
    LoadWithSound(true);
    ASSERT_FALSE(HasFatalFailure());
    armed = false;
    phase = Phase::Removal;
    bool lostWindowShown = false;
    // The test's own clicks can open the quick start too: three refused plays in a
    // row, when a storm's marks are still on the board.
    QuickStartCloser quickStarts;
    std::function<void(QWidget&)> closeLostWindow = [&](QWidget& shown) {
        if (shown.objectName() == "frmGameStats") {
            lostWindowShown = true;
            shown.findChild<QAbstractButton*>("btnOK")->click();
        } else {
            WhenModalShows(closeLostWindow);
        }
    };
    WhenModalShows(closeLostWindow);
    ResultsWatcher results("btnClose", *window);

    Board& board = window->board();
    const GameTally& tally = window->tally();
    sim::SelfPlayer player(GetParam());
    int plays = 0;
    int accepted = 0;
    while (board.gblGameInProgress && plays < 300) {
        ClearMarks();
        ASSERT_FALSE(HasFatalFailure());
        const std::string where = "before play " + std::to_string(plays);
        EXPECT_EQ(sim::FindViolation(board, tally), "") << where;
        ExpectScreenAgrees(where);

        const sim::Choice choice = player.Choose(board);
        ASSERT_FALSE(choice.cards.empty()) << "the game goes on with no play to make";
        const GameTally tallyBefore = tally;
        const int cardsBefore = board.gblCardsOnBoard;
        for (CardId k : choice.cards) {
            LeftClick(k);
        }
        armed = true;
        RightClick();
        armed = false;
        ++plays;

        // The storm's own clicks and keys, kept through the play, are applied
        // after it and may make plays of their own; but no hand is ever scored
        // without the two cards or more that it takes from the board.
        const int handsAdded = tally.gblHandsPlayed - tallyBefore.gblHandsPlayed;
        const int removed = cardsBefore - board.gblCardsOnBoard;
        ASSERT_LE(2 * handsAdded, removed)
            << "play " << plays << " scored " << handsAdded << " hands for " << removed << " cards";
        EXPECT_TRUE(removed == 0 || removed >= static_cast<int>(choice.cards.size()))
            << "play " << plays << " took " << removed << " cards";
        if (!results.scoreboardSeen) {
            EXPECT_EQ(tally.gblGameScore, ScoreOfCounts(tally)) << "play " << plays;
        }
        accepted += handsAdded;
    }
    effects.onCall = nullptr;

    EXPECT_FALSE(board.gblGameInProgress);
    EXPECT_EQ(tally.gblHandsPlayed, accepted);
    const bool won = results.scoreboardSeen;
    EXPECT_EQ(lostWindowShown, !won);
    // A won game's score became its final score once, on the hands it made.
    GameTally hands = tally;
    hands.gblGameScore = ScoreOfCounts(tally);
    EXPECT_EQ(sim::FindViolation(board, hands), "") << "at the end";
    EXPECT_EQ(tally.gblGameScore,
              won ? FinalScore(hands, board.gblCardsOnBoard) : hands.gblGameScore);
    // The status bar keeps the hands' score; the bonuses show on the scoreboard.
    EXPECT_EQ(Find<Panel3D>("c_score")->caption().toStdString(),
              "Game:  " + FormatMoney(hands.gblGameScore));
    if (won) {
        EXPECT_TRUE(results.pressed);
        EXPECT_EQ(results.finalScoreShown.toStdString(), FormatMoney(tally.gblGameScore) + " ");
    }

    // The fee was charged once and a won game credited once, in memory and on disk.
    const PlayerRecord& current = window->player();
    EXPECT_EQ(current.gblGamesPlayed, 1) << "a storm started another deal";
    EXPECT_EQ(current.gblBankroll, won ? tally.gblGameScore : 0);
    SeededRandom cipherRandom(5);
    PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
    PlayerRecord stored;
    ASSERT_TRUE(roster.LoadPlayer(kPlayerName, stored));
    EXPECT_EQ(stored.gblBankroll, current.gblBankroll);
    EXPECT_EQ(stored.gblGamesPlayed, 1);
    TopTenList topTen;
    ASSERT_TRUE(LoadTopTen((folder.path() + "/").toStdString(), topTen));
    const auto entries =
        std::count_if(topTen.gblTopTen.begin(), topTen.gblTopTen.end(),
                      [](const TopTenEntry& row) { return row.name == kPlayerName; });
    EXPECT_LE(entries, 1) << "the game entered the top ten twice";
    EXPECT_EQ(programEnds, 0);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->Busy());
    EXPECT_EQ(storm.windowsOpened, std::vector<std::string>{})
        << "a window opened in the middle of a sequence";

    EXPECT_GT(bursts[static_cast<int>(Phase::Deal)], 0) << kPhaseNames[0];
    EXPECT_GT(bursts[static_cast<int>(Phase::Removal)], 0) << kPhaseNames[1];
    if (won) {
        EXPECT_GT(bursts[static_cast<int>(Phase::Celebration)], 0) << kPhaseNames[2];
        EXPECT_GT(bursts[static_cast<int>(Phase::Scoreboard)], 0) << kPhaseNames[3];
    }
    RecordProperty("storm_events", storm.fired);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickStormTest, ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u));

}  // namespace
}  // namespace zandrel::testing

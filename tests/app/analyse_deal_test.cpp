/*
 * Tests the window that analyses a finished deal: the scores it states, the best line it plays on
 * the board, and that nothing of the player's changes. The fixture lays a six-card board, records
 * its image, the player's figures and the saved files, then waits for the solution; its tests
 * click buttons and compare with those records. A line plays out inside the click that starts it,
 * so tests watch or interrupt it through effects.onCall. The last two tests use the plain main
 * window fixture, one for a search with tight limits and one for the menu action.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/analyse_deal_window.h"
#include "app/main_window_fixture.h"
#include "board/deal.h"
#include "board/qt/board_surface.h"
#include "support/board_text.h"
#include "ui/window_text.h"

namespace zandrel::testing {
namespace {

// The twos first, then the four sevens: the only line to 550.
constexpr const char* kBoard =
    "7C .  .  .  .\n"
    "7D 7H 2S 2H 7S";

// Gives empty bytes when the file cannot be opened, so a file absent at both readings compares
// equal, while one written with content in between does not.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class AnalyseDealTest : public MainWindowTest {
  protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        LoadBoard(kBoard, true);
        // A deal is analysed once its game is over, when the board shows only its field.
        window->board().gblGameInProgress = false;
        // The repaint comes after the flag is cleared and before the grab, so that the reference
        // image shows the board as it stands after a game.
        window->table().RepaintWholeWindow();
        left = window->surface().Grab(window->surface().rect()).toImage();
        roster = FileBytes(folder.path() + "/players.dat");
        topTen = FileBytes(folder.path() + "/topten.dat");
        bankroll = window->player().gblBankroll;
        games = window->player().gblGamesPlayed;
        score = window->tally().gblGameScore;
        // 275 is the player's own score, which the labels repeat. The callback hands the line to
        // the main window's table, so showing it changes the real board, and the tests must check
        // that it is put back.
        analyse = std::make_unique<AnalyseDealWindow>(
            *window, DealAnalysis{window->board(), 275},
            [this](const Board& start, const std::vector<Judgement>& line,
                   const std::function<bool()>& stopRequested) {
                window->table().ShowLine(start, line, stopRequested);
            });
        analyse->show();
        QElapsedTimer waited;
        waited.start();
        // The test runs no event loop of its own, so pending events are run here, up to 20 ms a
        // turn, until the window reports a solution. After 30 seconds the wait gives up, so a
        // stuck search fails instead of hanging.
        while (!analyse->Solved() && waited.elapsed() < 30'000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test reads a result
        // that is not there.
        ASSERT_TRUE(analyse->Solved());
        // Drops what was recorded during the set-up, so Count sees only the sounds a test causes.
        effects.Clear();
    }

    void TearDown() override {
        // The window goes first, because it was built on the main window that the base fixture
        // takes down, and its callback uses that window too.
        analyse.reset();
        MainWindowTest::TearDown();
    }

    int Count(const std::string& sound) const {
        const auto sounds = effects.Sounds();
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
    }

    bool OnBoard(const char* card) {
        const Board& board = window->board();
        const CardId k = CardFromText(card);
        // Columns and rows count from 1, and columns beyond gblColsLeft are not searched.
        for (int c = 1; c <= board.gblColsLeft; ++c) {
            for (int r = 1; r <= board.gblNumRows; ++r) {
                if (board.BoardGrid[c][r] == k) {
                    return true;
                }
            }
        }
        return false;
    }

    // Looked at whenever the line makes a sound.
    void WatchTheLine() {
        // Keeps the lowest card count seen at a sound. Setting onCall replaces the handler before
        // it, so only one watcher is at work at a time.
        effects.onCall = [this](const RecordingEffects::Call&) {
            fewestCards = std::min(fewestCards, window->board().gblCardsOnBoard);
        };
    }

    // The board the player left, after the game: the field, the line on how to deal again,
    // no hand panel, the cards of the end of the game as they were.
    void ExpectTheBoardThePlayerLeft() {
        EXPECT_EQ(window->surface().Grab(window->surface().rect()).toImage(), left);
        EXPECT_TRUE(Find<QWidget>("lblDealAgain")->isVisible());
        for (int k = 0; k < 9; ++k) {
            EXPECT_FALSE(
                Find<QWidget>(QString("lblHand(%1)").arg(k).toUtf8().constData())->isVisible())
                << k;
        }
        for (const char* card : {"7C", "7D", "7H", "2S", "2H", "7S"}) {
            EXPECT_TRUE(OnBoard(card)) << card;
        }
        EXPECT_EQ(window->board().gblCardsOnBoard, 6);
    }

    // Compares with the records from SetUp, in memory and on disk, since a line played on the real
    // board could otherwise pay out or count as a game. It also checks that the main window is
    // idle again.
    void ExpectNothingKept() {
        EXPECT_EQ(window->player().gblBankroll, bankroll);
        EXPECT_EQ(window->player().gblGamesPlayed, games);
        EXPECT_EQ(FileBytes(folder.path() + "/players.dat"), roster);
        EXPECT_EQ(FileBytes(folder.path() + "/topten.dat"), topTen);
        EXPECT_EQ(window->tally().gblGameScore, score);
        EXPECT_FALSE(window->board().gblGameInProgress);
        EXPECT_FALSE(window->Busy());
    }

    std::unique_ptr<AnalyseDealWindow> analyse;
    QImage left;
    // Starts above the six cards laid, so the first reading replaces it. It only ever goes down;
    // reaching 0 shows that the line cleared the board, though the cards are back by the time the
    // click returns.
    int fewestCards = 56;
    QByteArray roster;
    QByteArray topTen;
    std::int32_t bankroll = 0;
    std::int32_t games = 0;
    std::int32_t score = 0;
};

TEST_F(AnalyseDealTest, ShowsTheScoresAndWhetherTheDealCouldBeWon) {
    EXPECT_EQ(analyse->Result().bestScore, 550);
    EXPECT_TRUE(analyse->Result().proven);
    EXPECT_EQ(analyse->findChild<QLabel*>("lblYourScore")->text(),
              "Your score without the timer bonus: $275");
    EXPECT_EQ(analyse->findChild<QLabel*>("lblBestScore")->text(),
              "The best possible score: $550 (yours: $275).");
    EXPECT_EQ(analyse->findChild<QLabel*>("lblCouldWin")->text(), "This deal cannot be won.");
    for (const char* name :
         {"lblYourScore", "lblBestScore", "lblCouldWin", "btnShowMe", "btnStop", "btnClose"}) {
        EXPECT_FALSE(analyse->findChild<QWidget*>(name)->accessibleName().isEmpty()) << name;
    }
    EXPECT_TRUE(analyse->findChild<QPushButton*>("btnShowMe")->isEnabled());
}

TEST_F(AnalyseDealTest, ShowMePlaysTheBestLineOnTheBoardAndKeepsNothing) {
    WatchTheLine();
    QString shownWhilePlaying;
    bool visibleWhilePlaying = false;
    // Takes the place of the handler just set, so it reads the card count itself. The label is
    // read during the line because it is hidden again once the line ends.
    effects.onCall = [&](const RecordingEffects::Call&) {
        fewestCards = std::min(fewestCards, window->board().gblCardsOnBoard);
        const auto* showing = analyse->findChild<QLabel*>("lblShowing");
        shownWhilePlaying = showing->accessibleName();
        visibleWhilePlaying = visibleWhilePlaying || showing->isVisible();
    };
    analyse->findChild<QPushButton*>("btnShowMe")->click();
    // The handler refers to locals of this test, so it is removed before they go out of scope.
    effects.onCall = nullptr;
    EXPECT_EQ(shownWhilePlaying, "Showing the best possible line: $550 (yours: $275).");
    EXPECT_TRUE(visibleWhilePlaying);
    EXPECT_FALSE(analyse->findChild<QLabel*>("lblShowing")->isVisible());

    // Six cards marked with the game's own sound, the twos first, till none is left.
    EXPECT_EQ(Count("Bloop2.wav"), 6);
    EXPECT_GE(Count("buttup.wav") + Count("ColGone.wav"), 1);
    EXPECT_EQ(fewestCards, 0);
    ExpectTheBoardThePlayerLeft();
    ExpectNothingKept();
    EXPECT_TRUE(analyse->findChild<QPushButton*>("btnShowMe")->isEnabled());
}

TEST_F(AnalyseDealTest, ClosingTheWindowMidLineStopsIt) {
    int marks = 0;
    bool twosGone = false;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // The sound is compared first, so marks counts only the marking sound. The twos take marks
        // 1 and 2, which makes mark 3 the first of the sevens.
        if (call.text == "Bloop2.wav" && ++marks == 3) {
            twosGone = !OnBoard("2S") && !OnBoard("2H") && OnBoard("7C");
            // Closes the window from within the click on btnShowMe, while the line is still
            // running; the click returns only after the line has stopped.
            analyse->close();
        }
    };
    analyse->findChild<QPushButton*>("btnShowMe")->click();
    effects.onCall = nullptr;

    EXPECT_EQ(Count("Bloop2.wav"), 3) << "nothing more is marked once the window is closed";
    EXPECT_TRUE(twosGone) << "the pair of twos was played before the sevens were marked";
    ExpectTheBoardThePlayerLeft();
    EXPECT_FALSE(analyse->isVisible());
    EXPECT_FALSE(analyse->ShowingLine());
    ExpectNothingKept();
}

TEST_F(AnalyseDealTest, StopEndsTheLineAndShowMeCanStartItAgain) {
    int marks = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        // Stops at the very first mark, before even the pair of twos is complete, so the board
        // must be restored from a half-marked hand.
        if (call.text == "Bloop2.wav" && ++marks == 1) {
            analyse->findChild<QPushButton*>("btnStop")->click();
        }
    };
    analyse->findChild<QPushButton*>("btnShowMe")->click();
    EXPECT_EQ(Count("Bloop2.wav"), 1);
    ExpectTheBoardThePlayerLeft();
    EXPECT_TRUE(analyse->isVisible());
    EXPECT_TRUE(analyse->findChild<QPushButton*>("btnShowMe")->isEnabled());
    EXPECT_FALSE(analyse->findChild<QPushButton*>("btnStop")->isEnabled());

    WatchTheLine();
    analyse->findChild<QPushButton*>("btnShowMe")->click();
    effects.onCall = nullptr;
    // The sounds are not cleared between the two runs: one mark before the stop and six from the
    // full line make 7.
    EXPECT_EQ(Count("Bloop2.wav"), 1 + 6) << "the whole line from the deal again";
    EXPECT_EQ(fewestCards, 0);
    ExpectTheBoardThePlayerLeft();
    ExpectNothingKept();
}

// A whole deal with little to look at: the best line found, never called the best possible.
TEST_F(MainWindowTest, AnalyseDealTellsTheBestFoundFromTheBestPossible) {
    Board dealt;
    DealNumberedBoard(dealt, 3);
    // The callback does nothing, as no line is shown here. With so small a beam and only 2000
    // positions, the search ends without proof, and the label must then say "best score found"
    // where a proven result says "best possible score".
    AnalyseDealWindow found(
        *window, DealAnalysis{dealt, 1200},
        [](const Board&, const std::vector<Judgement>&, const std::function<bool()>&) {},
        SolverLimits{.beamWidth = 20, .positions = 2000, .threads = 2});
    found.show();
    QElapsedTimer waited;
    waited.start();
    while (!found.Solved() && waited.elapsed() < 30'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_TRUE(found.Solved());
    EXPECT_FALSE(found.Result().proven);
    EXPECT_EQ(found.findChild<QLabel*>("lblBestScore")->text(),
              QString("The best score found: %1 (yours: $1,200).")
                  .arg(MoneyText(found.Result().bestScore)));
}

TEST_F(MainWindowTest, AnalyseDealOpensOnceTheGameIsOverWithThePlayersScore) {
    LoadBoard("9H 9S 2C 5D KH", false);
    EXPECT_FALSE(Find<QAction>("MenuFileAnalyseDeal")->isEnabled());
    // Set before the clicks, because the statistics window is modal and would hold up the click
    // that ends the game until something closed it.
    WhenModalShows([](QWidget& stats) { stats.findChild<QAbstractButton*>("btnOK")->click(); });
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    ASSERT_FALSE(window->board().gblGameInProgress);
    ASSERT_TRUE(Find<QAction>("MenuFileAnalyseDeal")->isEnabled());

    const auto bankroll = window->player().gblBankroll;
    const QByteArray roster = FileBytes(folder.path() + "/players.dat");
    QString yourScore;
    bool solved = false;
    WhenModalShows(
        [&](QWidget& shown) {
            // The cast is unchecked and relies on the menu action opening this window and no
            // other.
            auto& analyse = static_cast<AnalyseDealWindow&>(shown);
            yourScore = analyse.findChild<QLabel*>("lblYourScore")->text();
            QElapsedTimer waited;
            waited.start();
            while (!analyse.Solved() && waited.elapsed() < 30'000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            }
            solved = analyse.Solved();
            // trigger() does not return while the modal window is open, so the handler has to
            // close it, even when the wait ran out; the results are kept in locals and checked
            // afterwards.
            analyse.findChild<QPushButton*>("btnClose")->click();
        },
        0);
    Find<QAction>("MenuFileAnalyseDeal")->trigger();

    EXPECT_EQ(yourScore, "Your score without the timer bonus: $50");
    EXPECT_TRUE(solved);
    EXPECT_EQ(window->player().gblBankroll, bankroll);
    EXPECT_EQ(FileBytes(folder.path() + "/players.dat"), roster);
    EXPECT_FALSE(window->Busy());
}

}  // namespace
}  // namespace zandrel::testing

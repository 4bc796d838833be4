#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "players/players_file.h"
#include "scoring/qt/scoreboard_window.h"
#include "scoring/qt/top_ten_window.h"
#include "support/board_text.h"
#include "support/qt/run_modal.h"
#include "ui/button_3d.h"
#include "ui/panel_3d.h"

namespace zandrel::testing {
namespace {

// A royal flush alone on the board: the play that scores it clears the board and
// wins the game. $2,000 in hands, $250 for one kind, $2,800 for 56 cards off, the
// full $2,000 of time and $2,000 for clearing them all.
constexpr std::string_view kLastPlayBoard = "AS KS QS JS 10S";
constexpr std::int32_t kFinalScore = 2000 + 250 + 2800 + 2000 + 2000;

class ResultsTest : public MainWindowTest {
  protected:
    // Plays the royal flush that ends the game on the board laid from text.
    void WinTheGame() {
        for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
            LeftClick(CardFromText(card));
        }
        RightClick();
    }

    PlayerRecord StoredTester() {
        SeededRandom cipherRandom(5);
        PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
        PlayerRecord stored;
        EXPECT_TRUE(roster.LoadPlayer(kPlayerName, stored));
        return stored;
    }
};

TEST_F(ResultsTest, WonGameEndsOnTheScoreboardWhichCreditsAndEntersTheTopTen) {
    LoadBoard(kLastPlayBoard, false);
    ResultsWatcher watcher("btnClose", *window);
    WinTheGame();

    EXPECT_TRUE(watcher.scoreboardSeen);
    EXPECT_FALSE(watcher.mainEnabledDuringCount);
    EXPECT_EQ(watcher.finalScoreShown, "$9,050 ");
    EXPECT_EQ(window->tally().gblGameScore, kFinalScore);
    // The first deal took the new player's $1,000; the win brought the rest.
    EXPECT_EQ(window->player().gblBankroll, kFinalScore);
    EXPECT_EQ(StoredTester().gblBankroll, kFinalScore);
    EXPECT_EQ(Find<Panel3D>("c_PlayerStatus")->caption(),
              "Player: Tester     Bankroll: $9,050     Average Score: $9,050");
    const auto messages = effects.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].title, "Cards Cleared");

    ASSERT_TRUE(watcher.topTenHighlight);
    EXPECT_EQ(*watcher.topTenHighlight, 0);
    EXPECT_EQ(watcher.topTenFirstRow, " Tester.......................");
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen((folder.path() + "/").toStdString(), stored));
    EXPECT_EQ(stored.gblTopTen[0].name, kPlayerName);
    EXPECT_EQ(stored.gblTopTen[0].score, kFinalScore);

    // Close Window leaves the finished board, the game over, the window usable,
    // and one line on the board that says how to deal again.
    auto* dealAgain = Find<QLabel>("lblDealAgain");
    ASSERT_NE(dealAgain, nullptr);
    EXPECT_TRUE(dealAgain->isVisible());
    EXPECT_EQ(dealAgain->text(),
              "To deal again, choose New Game in the Game menu (Alt+G, then N).");
    const QWidget& board = *dealAgain->parentWidget();
    EXPECT_EQ(dealAgain->width(), board.width());
    EXPECT_NEAR(dealAgain->geometry().center().y(), board.height() / 2, 1) << "across the middle";
    EXPECT_GE(dealAgain->height(), dealAgain->sizeHint().height());
    EXPECT_FALSE(window->board().gblGameInProgress);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_FALSE(window->tally().gblScoreboardDue);
}

TEST_F(ResultsTest, NewDealOnTheScoreboardStartsAPaidDeal) {
    LoadBoard(kLastPlayBoard, false);
    ResultsWatcher watcher("btnNewDeal", *window);
    WinTheGame();

    EXPECT_TRUE(watcher.pressed);
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_EQ(window->board().gblCardsOnBoard, 56);
    EXPECT_EQ(window->player().gblBankroll, kFinalScore - 1000);
    EXPECT_EQ(window->player().gblGamesPlayed, 2);
    EXPECT_EQ(StoredTester().gblBankroll, kFinalScore - 1000);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->tally().gblScoreboardDue);
    EXPECT_EQ(window->tally().gblGameScore, 0);
    EXPECT_FALSE(Find<QLabel>("lblDealAgain")->isVisible()) << "a game is on again";
    // A fresh shuffle, with its wait while the cards fly.
    const auto script = effects.Script();
    EXPECT_EQ(std::count(script.begin(), script.end(), "wait 2.5"), 1);
}

TEST_F(ResultsTest, SameDealOnTheScoreboardChargesTheFeeAndDealsAgain) {
    LoadBoard(kLastPlayBoard, false);
    ResultsWatcher watcher("btnSameDeal", *window);
    WinTheGame();

    EXPECT_TRUE(watcher.pressed);
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_EQ(window->board().gblCardsOnBoard, 56);
    EXPECT_EQ(window->player().gblBankroll, kFinalScore - 1000);
    EXPECT_EQ(window->player().gblGamesPlayed, 2);
    EXPECT_EQ(StoredTester().gblGamesPlayed, 2);
    EXPECT_EQ(window->tally().gblGameScore, 0);
    EXPECT_TRUE(window->isEnabled());
    // No shuffle: the same deal goes straight to the cards.
    const auto script = effects.Script();
    EXPECT_EQ(std::count(script.begin(), script.end(), "wait 2.5"), 0);
}

TEST_F(ResultsTest, ExitGameOnTheScoreboardEndsTheProgramWithoutAQuestion) {
    LoadBoard(kLastPlayBoard, false);
    ResultsWatcher watcher("btnExit", *window);
    WinTheGame();

    EXPECT_TRUE(watcher.pressed);
    EXPECT_EQ(programEnds, 1);
    for (const auto& message : effects.Messages()) {
        EXPECT_NE(message.title, "Exit Current Game?");
    }
}

// Opens the top ten by `open` while a game is on, reads it and closes it.
struct TopTenOpening {
    std::optional<int> highlight;
    bool covered = false;
    bool clockRunning = true;
    std::vector<std::string> soundsBefore;
};

class TopTenCommandTest : public ResultsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TopTenCommandTest, OpensOverTheCoveredBoardWithTheLeaderLit) {
    LoadBoard(
        "2C 3D .  KS 7C 8D JH QS\n"
        "9H 9S 9D KC 2D 3H 5C 6D",
        false);
    // A play starts the clock, which the window then stops.
    LeftClick(CardFromText("9H"));
    LeftClick(CardFromText("9S"));
    RightClick();
    ASSERT_TRUE(Find<QTimer>("Timer1")->isActive());
    effects.Clear();

    TopTenOpening seen;
    WhenModalShows([&](QWidget& topTen) {
        ASSERT_EQ(topTen.objectName(), "frmTopTen");
        seen.highlight = static_cast<frmTopTen&>(topTen).highlightedRow();
        seen.covered = Find<QWidget>("pic_covercards")->isVisible();
        seen.clockRunning = Find<QTimer>("Timer1")->isActive();
        seen.soundsBefore = effects.Sounds();
        topTen.findChild<QAbstractButton*>("btnOK")->click();
    });
    if (std::string(GetParam()) == "menu") {
        Find<QAction>("MenuViewTopTenScores")->trigger();
    } else {
        Find<Button3D>("Command3D2(0)")->click();
    }

    EXPECT_EQ(seen.highlight, 0);
    EXPECT_TRUE(seen.covered);
    EXPECT_FALSE(seen.clockRunning);
    ASSERT_FALSE(seen.soundsBefore.empty());
    // The click is heard even with sound off.
    EXPECT_EQ(seen.soundsBefore.front(), "ClickBg.wav");
    EXPECT_FALSE(Find<QWidget>("pic_covercards")->isVisible());
    EXPECT_TRUE(Find<QTimer>("Timer1")->isActive());
}

INSTANTIATE_TEST_SUITE_P(From, TopTenCommandTest, ::testing::Values("menu", "toolbar"));

TEST_F(ResultsTest, PlayerListOpensTheTopTenOverItself) {
    LoadWithSound(false);
    const int arrivedBefore = SlidesIn();
    QString parentOfTopTen;
    bool asked = false;
    bool topTenSeen = false;
    RunModal([this] { Find<QAction>("MenuViewPlayerList")->trigger(); },
             [&] {
                 if (QWidget* topTen = ShownWindow("frmTopTen")) {
                     topTenSeen = true;
                     parentOfTopTen = topTen->parentWidget()->objectName();
                     // Ignored until it has come in.
                     topTen->findChild<QAbstractButton*>("btnOK")->click();
                     return false;
                 }
                 QWidget* list = ShownWindow("frmPlayerList");
                 if (list == nullptr) {
                     return false;
                 }
                 if (!asked) {
                     // The list takes no command until it has come in.
                     if (SlidesIn() == arrivedBefore) {
                         return false;
                     }
                     asked = true;
                     effects.Clear();
                     QMetaObject::invokeMethod(list->findChild<QAction*>("MenuViewTopTen"),
                                               &QAction::trigger, Qt::QueuedConnection);
                 } else if (topTenSeen) {
                     list->findChild<QAbstractButton*>("btnClose")->click();
                     return true;
                 }
                 return false;
             });

    EXPECT_TRUE(topTenSeen);
    EXPECT_EQ(parentOfTopTen, "frmPlayerList");
    // The list's own click, whatever the sound setting, then the slide in and out.
    const auto sounds = effects.Sounds();
    ASSERT_GE(sounds.size(), 3u);
    EXPECT_EQ(sounds[0], "ClickBg.wav");
    EXPECT_EQ(sounds[1], "ClickBg.wav");
    EXPECT_EQ(sounds[2], "message2.wav");
}

}  // namespace
}  // namespace zandrel::testing

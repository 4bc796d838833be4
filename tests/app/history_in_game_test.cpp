/*
 * Plays very small boards to the end of the game in the real window and then checks what reached
 * the history file. The fixture opens that file through a database object of its own, so the
 * checks see stored games and not the window's memory. Between them the tests follow a game from
 * its last play into the history, through a spell when the file is locked and the entry has to
 * wait, and back out of the history window to the Choose Deal box.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "players/players_file.h"
#include "players/storage_problem_reporter.h"
#include "scoring/qt/game_history_database.h"
#include "scoring/qt/history_window.h"
#include "support/board_text.h"

namespace zandrel::testing {
namespace {

// A royal flush alone on the board: its play clears the board and wins the game.
constexpr std::string_view kWinningBoard = "AS KS QS JS 10S";
// Adds up to 9050, which is expected both as the game's final score and as the amount the win adds
// to the bankroll.
constexpr std::int32_t kWinningFinalScore = 2000 + 250 + 2800 + 2000 + 2000;
// A pair and a card that goes with nothing: the pair is the game's last play.
constexpr std::string_view kLosingBoard = "AS AH 3C";

class HistoryInGameTest : public MainWindowTest {
  protected:
    std::filesystem::path HistoryFile() const {
        return std::filesystem::path(folder.path().toStdString()) / "history.sqlite";
    }
    // The games the history holds for the tester, read as the next start would.
    std::vector<GameRecord> Entered() const {
        // Anything this reading reports goes to effects of its own and stays out of the window's
        // messages, which the tests count.
        RecordingEffects quiet;
        StorageProblemReporter storage(quiet);
        GameHistoryDatabase history(HistoryFile(), storage, quiet);
        return history.GamesOf(kPlayerName);
    }
    // Marks the cards in the order given and plays them with one right click. The cards must not
    // be marked already, since a click on a marked card unmarks it. When the play ends the game,
    // the closing windows open inside that right click, so whatever closes them has to be set up
    // before this is called.
    void Play(std::initializer_list<const char*> cards) {
        for (const char* card : cards) {
            LeftClick(CardFromText(card));
        }
        RightClick();
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageRequest& message : effects.Messages()) {
            titles.push_back(message.title);
        }
        return titles;
    }
};

TEST_F(HistoryInGameTest, AWonGameIsEnteredOnceWithWhatItsWinCredited) {
    LoadBoard(kWinningBoard, false);
    // Must be in place before the play, because the results windows come up while the last right
    // click is still running.
    ResultsWatcher watcher("btnClose", *window);
    Play({"AS", "KS", "QS", "JS", "10S"});
    ASSERT_TRUE(watcher.scoreboardSeen);

    const std::vector<GameRecord> games = Entered();
    ASSERT_EQ(games.size(), 1u);
    const GameRecord& game = games[0];
    EXPECT_TRUE(game.won);
    EXPECT_EQ(game.finalScore, kWinningFinalScore);
    EXPECT_EQ(game.handPoints, 2000);
    // The player's bankroll already includes the win here, so an entry made before the win was
    // credited would differ.
    EXPECT_EQ(game.bankrollAfter, window->player().gblBankroll);
    EXPECT_EQ(game.gameNumber, window->player().gblGamesPlayed);
    EXPECT_EQ(game.dealNumber, window->board().dealNumber);
    EXPECT_EQ(game.handCounts[static_cast<int>(HandKind::RoyalFlush)], 1);
    EXPECT_EQ(game.cardsLeft, 0);
    EXPECT_EQ(game.player, kPlayerName);
}

TEST_F(HistoryInGameTest, ALostGameIsEnteredWithItsHintsAndNoFinalScore) {
    LoadBoard(kLosingBoard, false);
    // The hint has to come before the pair, because the pair ends the game and the entry is made
    // then.
    window->table().RunHint();
    // The window of a lost game takes its OK once it has slid in.
    WhenModalShows([](QWidget& stats) {
        if (stats.objectName() == "frmGameStats") {
            stats.findChild<QAbstractButton*>("btnOK")->click();
        }
    });
    Play({"AS", "AH"});
    ASSERT_FALSE(window->board().gblGameInProgress);

    const std::vector<GameRecord> games = Entered();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_FALSE(games[0].won);
    // A lost game has no final score at all, which is different from a score of 0.
    EXPECT_EQ(games[0].finalScore, std::nullopt);
    EXPECT_EQ(games[0].handPoints, 50);
    EXPECT_EQ(games[0].hintsUsed, 1);
    // Three cards less the pair leaves the 3C.
    EXPECT_EQ(games[0].cardsLeft, 1);
    EXPECT_EQ(games[0].bankrollAfter, window->player().gblBankroll);
}

TEST_F(HistoryInGameTest, AHistoryAnotherProgramHoldsIsToldAndTheWinGoesOnAndIsEnteredLater) {
    LoadBoard(kWinningBoard, false);
    const std::int32_t bankrollBefore = window->player().gblBankroll;
    {
        // A named connection of its own stands in for the other program, since SQLite locks one
        // connection against another even within a process. Qt wants the database object and its
        // queries gone before the connection is removed, which is what the two nested blocks are
        // for.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holding program");
        holder.setDatabaseName(QString::fromStdString(HistoryFile().string()));
        ASSERT_TRUE(holder.open());
        {
            QSqlQuery hold(holder);
            ASSERT_TRUE(hold.exec("PRAGMA locking_mode=EXCLUSIVE"));
            // Takes the lock at once, without waiting for a first write, so the file is already
            // held when the game ends.
            ASSERT_TRUE(hold.exec("BEGIN EXCLUSIVE"));

            ResultsWatcher watcher("btnClose", *window);
            Play({"AS", "KS", "QS", "JS", "10S"});
            EXPECT_TRUE(watcher.scoreboardSeen);
            hold.exec("ROLLBACK");
        }
        // In exclusive locking mode SQLite keeps the file locked after the transaction ends.
        // Closing the connection is what lets the history be opened again.
        holder.close();
    }
    QSqlDatabase::removeDatabase("holding program");

    // Told once, before the win's own messages, which follow as ever.
    const std::vector<std::string> titles = Titles();
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0], "Game Data Not Saved");
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Game Data Not Saved"), 1);
    EXPECT_NE(effects.Messages()[0].text.find("Another program is using the history database"),
              std::string::npos);
    SeededRandom cipherRandom(5);
    PlayersFile roster((folder.path() + "/players.dat").toStdString(), cipherRandom);
    PlayerRecord stored;
    ASSERT_TRUE(roster.LoadPlayer(kPlayerName, stored));
    // The win is credited and saved although its history entry could not be written.
    EXPECT_EQ(stored.gblBankroll, bankrollBefore + kWinningFinalScore);
    // The lock is gone by now, yet the game is still missing: releasing the file does not enter
    // it, the next save does.
    EXPECT_TRUE(Entered().empty());

    // The next deal saves the bankroll, and the game waiting for the history goes in with it.
    window->table().RunNewGame();
    const std::vector<GameRecord> games = Entered();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].finalScore, kWinningFinalScore);
}

TEST_F(HistoryInGameTest, ADealPickedInTheHistoryIsOfferedThroughChooseDeal) {
    LoadBoard(kWinningBoard, false);
    // The board laid from text stands for the deal of this number.
    window->board().dealNumber = 4321;
    const DealNumber won = window->board().dealNumber;
    {
        ResultsWatcher watcher("btnClose", *window);
        Play({"AS", "KS", "QS", "JS", "10S"});
    }
    QString offered;
    int rows = 0;
    // Set before the menu item is triggered, as the history is modal. The callback for Choose Deal
    // is set inside it, just before the click on the row that opens that second window over the
    // first.
    WhenModalShows(
        [&](QWidget& history) {
            ASSERT_EQ(history.objectName(), "frmHistory");
            auto* games = history.findChild<QTableWidget*>("tblGames");
            rows = games->rowCount();
            WhenModalShows(
                [&](QWidget& choose) {
                    offered = choose.findChild<QLineEdit*>("txtDealNumber")->text();
                    choose.findChild<QPushButton*>("btnCancel")->click();
                },
                0);
            // Item rectangles are in the coordinates of the table's viewport, so the click goes
            // there and not to the table itself.
            QTest::mouseClick(games->viewport(), Qt::LeftButton, {},
                              games->visualItemRect(games->item(0, 1)).center());
        },
        0);
    QAction* item = Find<QAction>("MenuViewHistory");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence("Ctrl+I"));
    item->trigger();
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(offered, QString::number(won));
    EXPECT_EQ(window->board().dealNumber, won) << "a cancelled Choose Deal deals nothing";
}

}  // namespace
}  // namespace zandrel::testing

/*
 * Runs the history database against real SQLite files in a temporary folder, with recorded
 * messages in place of dialogs. Games go in through Record and come back through GamesOf, often
 * from a second object on the same file that stands for a restarted program. Further tests kill a
 * process right after it enters a game, spoil the file, or lock it from another connection. A
 * damaged file is expected to be set aside for a new one, whereas a locked one is left in place
 * and its games are entered later. Several tests also check that the roster beside it keeps its
 * bytes.
 */
#include "scoring/qt/game_history_database.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::RecordingEffects;
using testing::TempFolder;
using testing::WriteBytes;

constexpr const char* kRosterBytes = "a roster the history must never touch\r\n";
// Names the environment variable through which the kill test tells its child process which folder
// to write to.
constexpr const char* kChildFolderVariable = "ZANDREL_HISTORY_CHILD_FOLDER";

// The same arguments give an equal record each time, so tests can call this again for the expected
// value instead of keeping a copy.
GameRecord GameOfAnn(std::int32_t gameNumber, bool won = true) {
    GameRecord game;
    game.playedAt = 1'767'225'600 + gameNumber * 600;
    game.dealNumber = 5000 + static_cast<DealNumber>(gameNumber);
    // A name with a letter beyond ASCII, stored as the roster stores it.
    game.player = "Ann\xE9";
    game.gameNumber = gameNumber;
    game.won = won;
    game.handPoints = won ? 1450 : 700;
    // A lost game leaves the final score empty, so both states of that column are stored and read
    // back.
    if (won) {
        game.finalScore = 6300;
    }
    game.bankrollAfter = 10000 + gameNumber * 100;
    game.handCounts = {3, 1, 2, 0, 1, 0, 1, 0, 0};
    game.elapsedSeconds = 180 + gameNumber;
    game.hintsUsed = 2;
    game.cardsLeft = won ? 4 : 21;
    return game;
}

// A data folder with a roster in it and the history beside, as the game keeps them.
class HistoryDatabaseTest : public ::testing::Test {
  protected:
    // The roster is in place before each test body runs, ready for the tests that compare it at
    // the end.
    HistoryDatabaseTest() { WriteBytes(folder / "players.dat", kRosterBytes); }

    std::filesystem::path File() const { return folder / "history.sqlite"; }
    // Each call makes a new object on the same file. Used as a temporary, as in
    // Open()->Record(game), it is closed again at the end of the statement.
    std::unique_ptr<GameHistoryDatabase> Open() {
        return std::make_unique<GameHistoryDatabase>(File(), storage, effects);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const MessageRequest& message : effects.Messages()) {
            titles.push_back(message.title);
        }
        return titles;
    }
    void ExpectRosterUntouched() const {
        EXPECT_EQ(ReadBytes(folder / "players.dat"), kRosterBytes);
    }

    // The order of these members matters: storage holds on to effects and is built after it and
    // destroyed before it, and the folder outlives both.
    TempFolder folder;
    RecordingEffects effects;
    StorageProblemReporter storage{effects};
};

TEST_F(HistoryDatabaseTest, KeepsEveryFigureOfAGameWonOrLost) {
    const std::vector<GameRecord> games = {GameOfAnn(1, false), GameOfAnn(2, true)};
    auto history = Open();
    for (const GameRecord& game : games) {
        history->Record(game);
    }
    EXPECT_EQ(history->GamesOf("Ann\xE9"), games);
    // Names are matched as a whole, so a player whose name merely begins another's gets none of
    // that player's games.
    EXPECT_TRUE(history->GamesOf("Ann").empty());
    EXPECT_TRUE(effects.Messages().empty());
}

TEST_F(HistoryDatabaseTest, AGameEnteredAgainEvenAfterARestartIsOneRow) {
    const GameRecord game = GameOfAnn(4);
    Open()->Record(game);
    auto restarted = Open();
    GameRecord again = game;
    // The same game credited again later keeps its identity, whatever the clock says.
    again.playedAt += 3600;
    restarted->Record(again);
    restarted->Record(game);
    EXPECT_EQ(restarted->GamesOf(game.player), std::vector<GameRecord>{game});
}

// The two records share player, game number, deal and time of entry and differ in the seconds
// played alone. That difference must be enough to keep both.
TEST_F(HistoryDatabaseTest, TheSameDealPlayedAgainAfterALossIsAGameOfItsOwn) {
    const GameRecord lost = GameOfAnn(6, false);
    GameRecord replayed = lost;
    replayed.elapsedSeconds += 95;
    auto history = Open();
    history->Record(lost);
    history->Record(replayed);
    EXPECT_EQ(history->GamesOf(lost.player), (std::vector<GameRecord>{lost, replayed}));
}

TEST_F(HistoryDatabaseTest, WritesAheadInAJournal) {
    // The journal mode is stored in the database file, so a separate connection can read it after
    // the history has closed.
    Open()->Record(GameOfAnn(1));
    QSqlDatabase look = QSqlDatabase::addDatabase("QSQLITE", "journal look");
    {
        look.setDatabaseName(QString::fromStdString(File().string()));
        ASSERT_TRUE(look.open());
        // The query ends with the inner block and the handle is reset after it, because Qt wants
        // nothing using a connection when removeDatabase is called.
        QSqlQuery mode(look);
        ASSERT_TRUE(mode.exec("PRAGMA journal_mode") && mode.next());
        EXPECT_EQ(mode.value(0).toString(), "wal");
        look.close();
    }
    look = QSqlDatabase();
    QSqlDatabase::removeDatabase("journal look");
}

// Run by the test below in a process of its own: enters a game and dies at once.
TEST_F(HistoryDatabaseTest, ChildEntersAGameAndIsKilled) {
    // In a normal run the variable is not set and the test is skipped; it does its work when
    // started by the next test.
    const char* childFolder = std::getenv(kChildFolderVariable);
    if (childFolder == nullptr) {
        GTEST_SKIP() << "the child of the kill test";
    }
    // This opens the parent's folder and not the fixture's own, so the parent can look at the file
    // afterwards.
    GameHistoryDatabase history(std::filesystem::path(childFolder) / "history.sqlite", storage,
                                effects);
    history.Record(GameOfAnn(9));
    // SIGKILL cannot be caught, so no destructor runs and the database is never closed properly.
    kill(getpid(), SIGKILL);
}

// Entering the game again after the restart is what a program would do that cannot tell whether
// the first entry got through. There must still be a single row.
TEST_F(HistoryDatabaseTest, AGameEnteredJustBeforeAKillIsThereOnceAfterTheRestart) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kChildFolderVariable, folder.path().c_str(), 1);
        // The child's test report goes to /dev/null, or it would be mixed into the parent's own.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        // The test program is started afresh in place of the forked copy, so the child shares no
        // open database or Qt state with its parent.
        execl("/proc/self/exe", "scoring_qt_tests",
              "--gtest_filter=HistoryDatabaseTest.ChildEntersAGameAndIsKilled",
              static_cast<char*>(nullptr));
        // Reached when execl fails. The child then ends without a signal, and the check on its
        // status below stops the test.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that skipped its test or failed early would end normally, so the signal proves it
    // got as far as the kill.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    // The killed program never closed the database: the game lies in the journal.
    EXPECT_TRUE(std::filesystem::exists(folder / "history.sqlite-wal"));

    auto restarted = Open();
    restarted->Record(GameOfAnn(9));
    EXPECT_EQ(restarted->GamesOf("Ann\xE9"), std::vector<GameRecord>{GameOfAnn(9)});
    EXPECT_TRUE(effects.Messages().empty());
}

// Ways a file under the history's name is no history of this game's.
struct DamageCase {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.what;
}

// Runs statements on a file through a connection of its own. Query and connection handle end with
// the inner block, before the connection is removed by name.
void RunStatements(const std::filesystem::path& file, const std::vector<const char*>& statements) {
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other program");
        other.setDatabaseName(QString::fromStdString(file.string()));
        ASSERT_TRUE(other.open());
        QSqlQuery query(other);
        for (const char* statement : statements) {
            ASSERT_TRUE(query.exec(statement)) << statement;
        }
    }
    QSqlDatabase::removeDatabase("other program");
}

// A history of many games, whose middle pages are then written over.
void HistoryWithItsMiddleWrittenOver(const std::filesystem::path& file) {
    {
        // The block closes the history before the file is read. On closing, SQLite moves the
        // journal's content into the main file, which would otherwise lack the newest pages.
        RecordingEffects quiet;
        StorageProblemReporter storage(quiet);
        GameHistoryDatabase history(file, storage, quiet);
        // So many games are needed to push the file past six pages of 4096 bytes.
        for (int n = 1; n <= 300; ++n) {
            history.Record(GameOfAnn(n));
        }
    }
    std::string bytes = ReadBytes(file);
    ASSERT_GT(bytes.size(), 6 * 4096u);
    // Bytes 8192 to 20479 are overwritten and the start of the file is left alone. Its header
    // still looks like a database, so the damage lies in the pages behind it.
    std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 5 * 4096, '\xA5');
    WriteBytes(file, bytes);
}

class DamagedHistoryTest : public HistoryDatabaseTest,
                           public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedHistoryTest, IsToldSetAsideAsItWasAndANewHistoryBegins) {
    GetParam().spoil(File());
    // Read before the history is opened, since opening or recording moves the file away.
    const std::string spoiled = ReadBytes(File());

    auto history = Open();
    history->Record(GameOfAnn(1));

    // Setting the file aside gives one message, and recording the game into the new history adds
    // none.
    ASSERT_EQ(Titles(), std::vector<std::string>{"History Set Aside"});
    const std::string told = effects.Messages()[0].text;
    const std::filesystem::path aside = folder / "history.sqlite.damaged";
    EXPECT_NE(told.find(File().string()), std::string::npos) << told;
    EXPECT_NE(told.find(aside.string()), std::string::npos) << told;
    // The comparison is made outside the macro, so a failure prints this short text instead of
    // thousands of bytes.
    EXPECT_TRUE(ReadBytes(aside) == spoiled) << "the file set aside differs from the one found";
    EXPECT_EQ(history->GamesOf("Ann\xE9"), std::vector<GameRecord>{GameOfAnn(1)});
    ExpectRosterUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedHistoryTest,
    ::testing::Values(DamageCase{"NotADatabase",
                                 [](const std::filesystem::path& file) {
                                     // Plain letters carry no SQLite header at all.
                                     WriteBytes(file, std::string(8192, 'x'));
                                 }},
                      DamageCase{"AnotherProgramsDatabase",
                                 [](const std::filesystem::path& file) {
                                     // This is a sound database that holds someone else's table.
                                     // It must be moved aside whole and not written into.
                                     RunStatements(
                                         file, {"CREATE TABLE recipes (name TEXT, minutes INTEGER)",
                                                "INSERT INTO recipes VALUES ('bread', 180)"});
                                 }},
                      DamageCase{"PagesWrittenOver", HistoryWithItsMiddleWrittenOver}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.what; });

// The name for the file set aside is already taken, so a number is added, as the earlier file may
// be the last copy of someone's games.
TEST_F(HistoryDatabaseTest, ASecondDamagedHistoryIsSetAsideBesideTheFirst) {
    WriteBytes(folder / "history.sqlite.damaged", "the first");
    WriteBytes(File(), std::string(8192, 'y'));
    Open()->Record(GameOfAnn(1));
    EXPECT_EQ(ReadBytes(folder / "history.sqlite.damaged"), "the first");
    EXPECT_TRUE(ReadBytes(folder / "history.sqlite.damaged-2") == std::string(8192, 'y'));
    ExpectRosterUntouched();
}

// A folder is not treated as damage: it is neither renamed nor replaced, and the message is the
// one for data not saved.
TEST_F(HistoryDatabaseTest, AFolderInItsPlaceIsToldAndLeftAlone) {
    std::filesystem::create_directory(File());
    auto history = Open();
    history->Record(GameOfAnn(1));
    ASSERT_EQ(Titles(), std::vector<std::string>{"Game Data Not Saved"});
    EXPECT_NE(effects.Messages()[0].text.find("Not a regular file (history.sqlite)"),
              std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(File()));
    EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite.damaged"));
    ExpectRosterUntouched();
}

// Another program holding the history: a writer in the middle of its change, or
// one that keeps the whole file to itself.
struct LockCase {
    const char* what;
    // Run one after the other on a second connection, and must leave the history locked against
    // writing.
    std::vector<const char*> statements;
};

void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.what;
}

class LockedHistoryTest : public HistoryDatabaseTest,
                          public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedHistoryTest, IsToldTheGameGoesOnAndItsGameIsEnteredOnceFree) {
    Open()->Record(GameOfAnn(1));
    // Opened before the lock is taken, so it is the writing that fails here and not the opening.
    auto history = Open();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "locking program");
        other.setDatabaseName(QString::fromStdString(File().string()));
        ASSERT_TRUE(other.open());
        {
            QSqlQuery lock(other);
            for (const char* statement : GetParam().statements) {
                ASSERT_TRUE(lock.exec(statement)) << statement;
            }

            // Both games fail, but the player is told once. The writes are kept in the storage
            // reporter and must be two, or a game would be lost.
            history->Record(GameOfAnn(2));
            history->Record(GameOfAnn(3));

            ASSERT_EQ(Titles(), std::vector<std::string>{"Game Data Not Saved"});
            EXPECT_NE(effects.Messages()[0].text.find(
                          "Another program is using the history database (history.sqlite)"),
                      std::string::npos)
                << effects.Messages()[0].text;
            EXPECT_EQ(storage.keptWrites(), 2u);
            // For the case with locking_mode=EXCLUSIVE the rollback alone does not give up the
            // file; closing the connection below does.
            ASSERT_TRUE(lock.exec("ROLLBACK"));
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("locking program");

    // The next save of anything makes the kept writes again.
    storage.Save(StoredData::PlayerRecord, "Ann", [] { return FileResult(); });
    // That save has nothing to write itself and succeeds, which is enough to bring the kept writes
    // in. Game 2 comes before game 3 again, and no further message appears.
    EXPECT_EQ(storage.keptWrites(), 0u);
    EXPECT_EQ(history->GamesOf("Ann\xE9"),
              (std::vector<GameRecord>{GameOfAnn(1), GameOfAnn(2), GameOfAnn(3)}));
    EXPECT_FALSE(std::filesystem::exists(folder / "history.sqlite.damaged"));
    EXPECT_EQ(effects.Messages().size(), 1u);
    ExpectRosterUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Locks, LockedHistoryTest,
    ::testing::Values(LockCase{"AWriterInTheMiddleOfAChange", {"BEGIN IMMEDIATE"}},
                      LockCase{"AProgramHoldingTheWholeFile",
                               {"PRAGMA locking_mode=EXCLUSIVE", "BEGIN EXCLUSIVE"}}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return info.param.what; });

// Reading has no kept write to fall back on, so a locked file gives an empty list and a message.
// An empty list therefore does not prove that the player has no games.
TEST_F(HistoryDatabaseTest, AHistoryThatCannotBeReadIsToldAndShowsNoGame) {
    Open()->Record(GameOfAnn(1));
    auto history = Open();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "exclusive reader");
        other.setDatabaseName(QString::fromStdString(File().string()));
        ASSERT_TRUE(other.open());
        {
            QSqlQuery lock(other);
            ASSERT_TRUE(lock.exec("PRAGMA locking_mode=EXCLUSIVE"));
            ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
            EXPECT_TRUE(history->GamesOf("Ann\xE9").empty());
            EXPECT_EQ(Titles(), std::vector<std::string>{"Game Data Not Saved"});
            lock.exec("ROLLBACK");
        }
        other.close();
    }
    QSqlDatabase::removeDatabase("exclusive reader");
    // The same object reads the game once the lock is gone, so a failed read must not leave it
    // shut for good.
    EXPECT_EQ(history->GamesOf("Ann\xE9"), std::vector<GameRecord>{GameOfAnn(1)});
}

}  // namespace
}  // namespace zandrel

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "players/players_file.h"
#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "scoring/qt/game_history_database.h"
#include "scoring/top_ten.h"
#include "support/board_text.h"

namespace zandrel::testing {
namespace {

// A royal flush alone on the board: its play clears the board and wins the game,
// which then ends on the scoreboard and its "Cards Cleared" box.
constexpr std::string_view kLastPlayBoard = "AS KS QS JS 10S";
constexpr std::int32_t kFinalScore = 2000 + 250 + 2800 + 2000 + 2000;
// The child stops itself at once when it has run through every step unkilled.
constexpr int kRanToTheEnd = 3;

// What a child killed at one step left on the disk.
struct KillOutcome {
    bool scoreboardShown = false;
    std::string step;
    std::int32_t bankroll = 0;
    int topTenRowsOfTheWin = 0;
    int historyRowsOfTheWin = 0;
};

// The step at which the child kills itself, and the file it tells the parent in.
constexpr const char* kKillAtVariable = "ZANDREL_KILL_AT";
constexpr const char* kReportVariable = "ZANDREL_KILL_REPORT";

// Removes a folder when the scope ends.
class RemovedWithItsFiles {
  public:
    explicit RemovedWithItsFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}
    RemovedWithItsFiles(const RemovedWithItsFiles&) = delete;
    RemovedWithItsFiles& operator=(const RemovedWithItsFiles&) = delete;
    ~RemovedWithItsFiles() {
        std::error_code ignored;
        if (!folder_.empty()) {
            std::filesystem::remove_all(folder_, ignored);
        }
    }

  private:
    std::filesystem::path folder_;
};

class WonGameKillTest : public MainWindowTest {
  protected:
    // Starts this test program again as a child that runs only the child's test
    // below, with the step to die at.
    static pid_t StartChild(int killAt, const std::filesystem::path& report) {
        const pid_t child = fork();
        if (child == 0) {
            setenv(kKillAtVariable, std::to_string(killAt).c_str(), 1);
            setenv(kReportVariable, report.c_str(), 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            dup2(quiet, STDERR_FILENO);
            execl("/proc/self/exe", "app_qt_tests",
                  "--gtest_filter=WonGameKillTest.ChildPlaysTheWinAndDiesAtItsStep",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    // What the child that was to die at step `killAt` left; nothing when it ran
    // through every step.
    static std::optional<KillOutcome> Outcome(pid_t child, int killAt,
                                              const std::filesystem::path& report,
                                              std::int32_t& bankrollBefore) {
        int status = 0;
        EXPECT_EQ(waitpid(child, &status, 0), child);
        // The child's data folder, its bankroll before the play, and the step.
        std::istringstream said(ReadBytes(report));
        std::string dataFolder;
        std::string shown;
        KillOutcome outcome;
        said >> dataFolder >> bankrollBefore >> shown;
        std::getline(said >> std::ws, outcome.step);
        outcome.scoreboardShown = shown == "1";
        EXPECT_FALSE(dataFolder.empty()) << "step " << killAt << " told nothing";
        // A child that never reached its destructors leaves its folder behind.
        const RemovedWithItsFiles removed(dataFolder);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kRanToTheEnd) {
            return std::nullopt;
        }
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "step " << killAt << " ended otherwise: " << status;
        if (dataFolder.empty()) {
            return outcome;
        }
        SeededRandom cipherRandom(5);
        PlayersFile roster(std::filesystem::path(dataFolder) / "players.dat", cipherRandom);
        PlayerRecord stored;
        EXPECT_TRUE(roster.LoadPlayer(kPlayerName, stored));
        outcome.bankroll = stored.gblBankroll;
        TopTenList topTen;
        EXPECT_TRUE(LoadTopTen(dataFolder, topTen));
        for (const TopTenEntry& row : topTen.gblTopTen) {
            outcome.topTenRowsOfTheWin += row.name == kPlayerName && row.score == kFinalScore;
        }
        RecordingEffects quiet;
        StorageProblemReporter storage(quiet);
        GameHistoryDatabase history(std::filesystem::path(dataFolder) / "history.sqlite", storage,
                                    quiet);
        for (const GameRecord& game : history.GamesOf(kPlayerName)) {
            outcome.historyRowsOfTheWin += game.won && game.finalScore == kFinalScore;
        }
        EXPECT_TRUE(quiet.Messages().empty()) << "a killed game's history reads as it was left";
        return outcome;
    }
};

// Run by the kill test below in a process of its own: plays the winning hand and
// kills itself with SIGKILL at the chosen sound, wait or message box after the
// play, having first told the parent which step it was.
TEST_F(WonGameKillTest, ChildPlaysTheWinAndDiesAtItsStep) {
    const char* killAtText = std::getenv(kKillAtVariable);
    const char* reportFile = std::getenv(kReportVariable);
    if (killAtText == nullptr || reportFile == nullptr) {
        GTEST_SKIP() << "the child of the kill test";
    }
    alarm(120);
    LoadBoard(kLastPlayBoard, false);
    const int killAt = std::atoi(killAtText);
    const std::string before =
        folder.path().toStdString() + "/\n" + std::to_string(window->player().gblBankroll) + "\n";
    WriteBytes(reportFile, before);
    int calls = 0;
    effects.onCall = [&](const RecordingEffects::Call& call) {
        if (++calls < killAt) {
            return;
        }
        const std::string said = before + (ShownWindow("frmScoreboard") != nullptr ? "1 " : "0 ") +
                                 call.Describe().substr(0, 200);
        WriteBytes(reportFile, said);
        kill(getpid(), SIGKILL);
    };
    ResultsWatcher watcher("btnClose", *window);
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    _exit(kRanToTheEnd);
}

// The win reaches the disk once, the moment the game is won: a kill at any later
// step (the celebration, every line of the count-up, the "Cards Cleared" box held
// open, the buttons) keeps it exactly once, and a kill before it leaves the files
// as they were. Nothing is ever half there.
TEST_F(WonGameKillTest, AKillAtAnyStepAfterTheWinningPlayKeepsTheWinExactlyOnce) {
    std::int32_t bankrollBefore = 0;
    std::vector<KillOutcome> outcomes;
    // One child per processor, two at least and eight at most: each is a whole game.
    const int atOnce = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
    const TempFolder reports;
    bool ranToTheEnd = false;
    for (int first = 1; !ranToTheEnd && !::testing::Test::HasFailure(); first += atOnce) {
        std::vector<pid_t> children;
        for (int killAt = first; killAt < first + atOnce; ++killAt) {
            children.push_back(StartChild(killAt, reports / std::to_string(killAt)));
        }
        for (int i = 0; i < atOnce; ++i) {
            const int killAt = first + i;
            const std::optional<KillOutcome> outcome =
                Outcome(children[i], killAt, reports / std::to_string(killAt), bankrollBefore);
            if (!outcome) {
                ranToTheEnd = true;
            } else if (!ranToTheEnd) {
                outcomes.push_back(*outcome);
            }
        }
    }

    ASSERT_GT(outcomes.size(), 100u) << "the whole sequence, step by step";
    bool won = false;
    bool clearedBoxSeen = false;
    int killsDuringTheScoreboard = 0;
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
        const KillOutcome& outcome = outcomes[k];
        const bool winKept =
            outcome.bankroll == bankrollBefore + kFinalScore && outcome.topTenRowsOfTheWin == 1;
        const bool nothingYet =
            outcome.bankroll == bankrollBefore && outcome.topTenRowsOfTheWin == 0;
        EXPECT_TRUE(winKept || nothingYet)
            << "kill " << k + 1 << " at " << outcome.step << ": bankroll " << outcome.bankroll
            << ", rows " << outcome.topTenRowsOfTheWin;
        EXPECT_FALSE(won && nothingYet) << "kill " << k + 1 << " lost the win at " << outcome.step;
        EXPECT_EQ(outcome.historyRowsOfTheWin, winKept ? 1 : 0)
            << "kill " << k + 1 << " at " << outcome.step
            << ": the history and the bankroll differ";
        won = won || winKept;
        if (outcome.scoreboardShown) {
            ++killsDuringTheScoreboard;
            EXPECT_TRUE(winKept) << "kill " << k + 1 << " during the scoreboard, at "
                                 << outcome.step;
        }
        if (outcome.step.starts_with("message Cards Cleared:")) {
            clearedBoxSeen = true;
            EXPECT_TRUE(winKept) << "killed with the Cards Cleared box open";
        }
    }
    EXPECT_GT(killsDuringTheScoreboard, 50);
    EXPECT_TRUE(clearedBoxSeen);
}

}  // namespace
}  // namespace zandrel::testing

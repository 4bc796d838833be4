#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_fixture.h"
#include "app/session_end.h"
#include "players/player_record.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "players/temp_folder.h"
#include "rules/apply_play.h"
#include "rules/play_finder.h"
#include "rules/play_search.h"

namespace zandrel::testing::unfinished_game_kill {
namespace {

// How the child's game ends before its time.
enum class Ending { Kill, Terminate, UpdateNo };

constexpr const char* kRoleVariable = "ZANDREL_RESUME_ROLE";
constexpr const char* kFolderVariable = "ZANDREL_RESUME_FOLDER";
constexpr const char* kReportVariable = "ZANDREL_RESUME_REPORT";
constexpr int kRanToTheEnd = 3;
constexpr int kEndedOnRequest = 4;
constexpr int kStartedAgain = 5;
// The child's scripted game: enough steps for plays, marks, hints, undos and
// pauses, stopped before its last play so that the game never ends.
constexpr int kSteps = 60;

// What a start sees of the game on the board, card by card.
std::string GameSeen(MainWindow& window) {
    const Board& board = window.board();
    const GameTally& tally = window.table().tally();
    std::ostringstream seen;
    seen << "deal " << board.dealNumber << " on " << board.gblGameInProgress << " cards "
         << board.gblCardsOnBoard << " score " << tally.gblGameScore << " hands "
         << tally.gblHandsPlayed << " reached " << tally.gblScoreNeededReached << " hints "
         << tally.hintsUsed << " counts";
    for (const std::int16_t count : tally.gblHandCount) {
        seen << ' ' << count;
    }
    seen << " board";
    for (int column = 1; column <= board.gblNumCols; ++column) {
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const CardId k = board.BoardGrid[column][row];
            seen << ' ' << k;
            if (k != kNoCard) {
                seen << '@' << board.cards.GetCardX(k) << ',' << board.cards.GetCardY(k)
                     << (board.cards.GetUser2(k) == -1 ? "*" : "")
                     << (board.cards.IsBlocked(k) ? "b" : "");
            }
        }
    }
    return seen.str();
}

// One line a child tells its parent in: the data folder, the player's games and
// bankroll, the clock, and the game seen.
std::string Report(const QString& folder, MainWindow& window) {
    std::ostringstream line;
    line << folder.toStdString() << '\n'
         << window.player().gblGamesPlayed << ' ' << window.player().gblBankroll << ' '
         << window.table().tally().gblElapsedSeconds << '\n'
         << GameSeen(window) << '\n';
    return line.str();
}

struct Told {
    std::string folder;
    std::int32_t games = 0;
    std::int32_t bankroll = 0;
    std::int32_t elapsed = 0;
    std::string game;
};

Told ReadTold(const std::filesystem::path& file) {
    std::istringstream in(ReadBytes(file));
    Told told;
    std::getline(in, told.folder);
    in >> told.games >> told.bankroll >> told.elapsed;
    in >> std::ws;
    std::getline(in, told.game);
    return told;
}

pid_t StartChild(const std::string& role, const std::string& folder,
                 const std::filesystem::path& report) {
    const pid_t child = fork();
    if (child == 0) {
        setenv(kRoleVariable, role.c_str(), 1);
        setenv(kFolderVariable, folder.c_str(), 1);
        setenv(kReportVariable, report.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl("/proc/self/exe", "app_qt_tests", "--gtest_filter=UnfinishedGameChild.*",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

class UnfinishedGameChild : public MainWindowTest {
  protected:
    void ChooseThePlayerAtStart() {
        WhenModalShows(
            [](QWidget& list) {
                list.findChild<QListWidget*>("lstNames")->setCurrentRow(0);
                static_cast<frmPlayerList&>(list).ChoosePlayer();
            },
            2);
    }

    // One completed step of the scripted game: a hint, a pause, an undo, or the
    // next card of a play that leaves the game going, or that play made. False
    // once no such play is left.
    bool Step(int step) {
        Board& board = window->board();
        if (step % 9 == 4) {
            Find<QAction>("MenuViewHint")->trigger();
            return true;
        }
        if (step % 11 == 7) {
            WhenModalShows(
                [](QWidget& stats) { stats.findChild<QAbstractButton*>("btnOK")->click(); });
            Find<QAction>("MenuFilePauseGame")->trigger();
            return true;
        }
        if (step % 13 == 10) {
            // The undo takes the marks away with the play.
            target_.reset();
            Find<QAction>("MenuFileUndo")->trigger();
            return true;
        }
        if (!target_) {
            for (const Judgement& play : FindEveryPlay(board)) {
                Board after = board;
                GameTally tally = window->table().tally();
                ApplyPlay(after, tally, play);
                if (AnyPlayLeft(after)) {
                    target_ = play;
                    break;
                }
            }
            if (!target_) {
                return false;
            }
        }
        for (const CardId card : target_->Cards()) {
            if (board.cards.GetUser2(card) != -1) {
                LeftClick(card);
                return true;
            }
        }
        target_.reset();
        RightClick();
        return true;
    }

  private:
    std::optional<Judgement> target_;
};

// Plays the scripted game and ends it at the chosen call of a sound, wait or
// message, after every completed step telling the parent the game as it stands.
TEST_F(UnfinishedGameChild, PlaysAndEnds) {
    const char* role = std::getenv(kRoleVariable);
    const char* report = std::getenv(kReportVariable);
    if (role == nullptr || report == nullptr || !std::string_view(role).starts_with("play")) {
        GTEST_SKIP() << "a child of the kill tests";
    }
    alarm(60);
    int how = 0;
    int endAt = 0;
    std::sscanf(role, "play %d %d", &how, &endAt);
    const auto ending = static_cast<Ending>(how);
    const SessionEnd sessionEnd([this] {
        window->EndSession();
        _exit(kEndedOnRequest);
    });
    WriteBytes(report, folder.path().toStdString() + "\n");
    int calls = 0;
    effects.onCall = [&](const RecordingEffects::Call&) {
        if (++calls != endAt || ending == Ending::UpdateNo) {
            return;
        }
        kill(getpid(), ending == Ending::Kill ? SIGKILL : SIGTERM);
    };
    LoadWithSound(true);
    WriteBytes(report, Report(folder.path(), *window));
    for (int step = 0; step < kSteps; ++step) {
        if (ending == Ending::UpdateNo && step == endAt) {
            desktop.pagesOpen = true;
            effects.AnswerNext(MessageAnswer::No);
            Find<QAction>("MenuCheckForUpdates")->trigger();
            _exit(programEnds == 1 ? kEndedOnRequest : 1);
        }
        if (!Step(step)) {
            break;
        }
        WriteBytes(report, Report(folder.path(), *window));
        // Between two steps the program waits in its event loop, where a
        // request to stop is heard.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    WriteBytes(report, Report(folder.path(), *window) + std::to_string(calls) + "\n");
    _exit(kRanToTheEnd);
}

// Starts the program again over the folder a first child left, as a returning
// player does, and tells the game it finds.
TEST_F(UnfinishedGameChild, StartsAgain) {
    const char* role = std::getenv(kRoleVariable);
    const char* dataFolder = std::getenv(kFolderVariable);
    const char* report = std::getenv(kReportVariable);
    if (role == nullptr || dataFolder == nullptr || std::string_view(role) != "again") {
        GTEST_SKIP() << "a child of the kill tests";
    }
    alarm(60);
    const QString there = QString::fromUtf8(dataFolder);
    window = std::make_unique<MainWindow>(MainWindowServices{effects, random, there + "/",
                                                             there + "/", [this] { ++programEnds; },
                                                             desktop, there + "/zandrel"});
    ChooseThePlayerAtStart();
    ASSERT_TRUE(window->Load());
    WriteBytes(report, Report(there, *window));
    _exit(kStartedAgain);
}

// Runs `count` scripted games ended at random calls, each started again
// afterwards, a few at once, and checks every second start against the first
// one's last completed step.
class UnfinishedGameKillTest : public ::testing::Test {
  protected:
    void EndAndStartAgain(Ending ending, int count) {
        const TempFolder reports;
        // One whole game first, to learn how many calls it makes and that it is
        // long enough.
        const std::filesystem::path whole = reports / "whole";
        const pid_t first = StartChild("play 0 0", "", whole);
        int status = 0;
        ASSERT_EQ(waitpid(first, &status, 0), first);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kRanToTheEnd) << status;
        std::istringstream wholeText(ReadBytes(whole));
        std::string line;
        std::string lastLine;
        while (std::getline(wholeText, line)) {
            lastLine = line;
        }
        std::filesystem::remove_all(ReadTold(whole).folder);
        const int calls = std::stoi(lastLine);
        ASSERT_GT(calls, 150) << "a game of many steps";

        const unsigned seed = std::random_device{}();
        std::mt19937 chance(seed);
        std::uniform_int_distribution<int> at(1, ending == Ending::UpdateNo ? kSteps - 1 : calls);
        const int atOnce = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, 8);
        // Each run is a first child and, once it has ended, its second start.
        struct Run {
            int endAt = 0;
            bool again = false;
            Told before;
        };
        std::map<pid_t, int> running;
        std::vector<Run> runs(static_cast<std::size_t>(count));
        int next = 0;
        int checked = 0;
        const auto reportOf = [&](int n, bool again) {
            return reports / (std::to_string(n) + (again ? "-again" : ""));
        };
        while (checked < count && !HasFatalFailure()) {
            while (next < count && static_cast<int>(running.size()) < atOnce) {
                runs[next].endAt = at(chance);
                const std::string role = "play " + std::to_string(static_cast<int>(ending)) + " " +
                                         std::to_string(runs[next].endAt);
                running[StartChild(role, "", reportOf(next, false))] = next;
                ++next;
            }
            const pid_t done = waitpid(-1, &status, 0);
            ASSERT_GT(done, 0);
            const int n = running.at(done);
            running.erase(done);
            Run& run = runs[n];
            const std::string where = "seed " + std::to_string(seed) + ", run " +
                                      std::to_string(n) + " ended at " + std::to_string(run.endAt);
            if (!run.again) {
                const bool endedAsAsked =
                    ending == Ending::Kill
                        ? WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL
                        : WIFEXITED(status) && WEXITSTATUS(status) == kEndedOnRequest;
                EXPECT_TRUE(endedAsAsked) << where << ": " << status;
                run.before = ReadTold(reportOf(n, false));
                run.again = true;
                running[StartChild("again", run.before.folder, reportOf(n, true))] = n;
                continue;
            }
            ++checked;
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == kStartedAgain)
                << where << ": " << status;
            const Told after = ReadTold(reportOf(n, true));
            std::filesystem::remove_all(run.before.folder);
            // The fee of the one game, charged once whenever the first child died.
            EXPECT_EQ(after.games, 1) << where;
            EXPECT_EQ(after.bankroll, startingBankroll_ - 1000) << where;
            if (run.before.game.empty()) {
                // Ended during the first deal: that deal, or a new one, paid once.
                EXPECT_NE(after.game.find(" on 1 "), std::string::npos) << where;
                continue;
            }
            EXPECT_EQ(after.game, run.before.game) << where;
            // The clock may have ticked past the last step before a clean end.
            EXPECT_GE(after.elapsed, run.before.elapsed) << where;
            EXPECT_LE(after.elapsed, run.before.elapsed + 2) << where;
        }
    }

    static void SetUpTestSuite();
    // A new player's bankroll.
    static std::int32_t startingBankroll_;
};

std::int32_t UnfinishedGameKillTest::startingBankroll_ = 0;

void UnfinishedGameKillTest::SetUpTestSuite() {
    SeededRandom cipherRandom(3);
    const TempFolder folder;
    PlayersFile roster(folder / "players.dat", cipherRandom);
    PlayerRecord fresh;
    roster.AppendNewPlayer("Someone", fresh);
    startingBankroll_ = fresh.gblBankroll;
}

TEST_F(UnfinishedGameKillTest, AKillAtAnyMomentFindsTheLastCompletedStepAndOneFee) {
    EndAndStartAgain(Ending::Kill, 100);
}

TEST_F(UnfinishedGameKillTest, TheSystemsRequestToStopKeepsTheGame) {
    EndAndStartAgain(Ending::Terminate, 100);
}

TEST_F(UnfinishedGameKillTest, NoToTheVersionCheckKeepsTheGame) {
    EndAndStartAgain(Ending::UpdateNo, 20);
}

}  // namespace
}  // namespace zandrel::testing::unfinished_game_kill

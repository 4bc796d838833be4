#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "players/plain_record.h"
#include "players/players_file.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::TempFolder;

constexpr int kSteadyPlayers = 20;

// 300 kills in the everyday suite; scripts/kill-test-long.sh asks for 1,000 or more
// through ZANDREL_ROSTER_KILLS.
int KillCount() {
    const char* asked = std::getenv("ZANDREL_ROSTER_KILLS");
    const int kills = asked != nullptr ? std::atoi(asked) : 0;
    return kills > 0 ? kills : 300;
}
constexpr std::int32_t kOldBankroll = 111;
constexpr std::int32_t kNewBankroll = 222;

PlayerRecord CrashTestPlayer(const std::string& name, std::int32_t bankroll) {
    PlayerRecord player;
    player.gblPlayerName = name;
    player.gblBankroll = bankroll;
    return player;
}

// What the child does until it is killed: every kind of roster change, over and over.
// Once ready to change the roster it says so on `ready`.
void ChangeTheRosterForever(const std::filesystem::path& roster, int cyclesOrForever, int ready) {
    ClockRandom random;
    PlayersFile file(roster, random);
    PlayerRecord mover = CrashTestPlayer("Mover", kOldBankroll);
    PlayerRecord zed;
    const char byte = 1;
    [[maybe_unused]] const ssize_t told = write(ready, &byte, 1);
    for (int cycle = 0; cyclesOrForever < 0 || cycle < cyclesOrForever; ++cycle) {
        mover.gblBankroll = kNewBankroll;
        file.SavePlayerRecord(mover);
        if (!file.HasPlayerNamed("Zed")) {
            file.AppendNewPlayer("Zed", zed);
        }
        mover.gblBankroll = kOldBankroll;
        file.SavePlayerRecord(mover);
        file.DeletePlayerRecords("Zed", zed);
    }
}

class RosterCrashTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SeededRandom random(2);
        PlayersFile file(roster_, random);
        PlayerRecord player;
        for (int i = 0; i < kSteadyPlayers; ++i) {
            ASSERT_TRUE(file.AppendNewPlayer("P" + std::to_string(i), player));
            player.gblBankroll = 100 * i;
            ASSERT_TRUE(file.SavePlayerRecord(player));
        }
        ASSERT_TRUE(file.AppendNewPlayer("Mover", player));
        player.gblBankroll = kOldBankroll;
        ASSERT_TRUE(file.SavePlayerRecord(player));
    }

    // The roster after a kill: whole, every player there once with an old or new value.
    std::string CheckRoster(int kill) {
        EXPECT_TRUE(std::filesystem::exists(roster_)) << "kill " << kill;
        SeededRandom random(3);
        PlayersFile file(roster_, random);
        std::map<std::string, std::vector<PlayerRecord>> byName;
        for (const std::string& plain : file.ReadPlainRecords()) {
            PlayerRecord player;
            ReadPlainRecord(plain, player);
            EXPECT_EQ(plain, FormatPlainRecord(player)) << "kill " << kill;
            byName[player.gblPlayerName].push_back(player);
        }
        for (int i = 0; i < kSteadyPlayers; ++i) {
            const auto& found = byName["P" + std::to_string(i)];
            EXPECT_EQ(found.size(), 1u) << "kill " << kill << " P" << i;
            if (!found.empty()) {
                EXPECT_EQ(found[0].gblBankroll, 100 * i) << "kill " << kill;
            }
        }
        const auto& mover = byName["Mover"];
        EXPECT_EQ(mover.size(), 1u) << "kill " << kill;
        EXPECT_LE(byName["Zed"].size(), 1u) << "kill " << kill;
        EXPECT_EQ(byName.size(), kSteadyPlayers + 2u) << "kill " << kill;
        if (mover.size() != 1) {
            return "broken";
        }
        EXPECT_TRUE(mover[0].gblBankroll == kOldBankroll || mover[0].gblBankroll == kNewBankroll)
            << "kill " << kill << " bankroll " << mover[0].gblBankroll;
        return std::to_string(mover[0].gblBankroll) + (byName["Zed"].empty() ? "" : "+Zed");
    }

    TempFolder folder_;
    std::filesystem::path roster_ = folder_ / "players.dat";
};

// Starts a child that changes the roster `cyclesOrForever` times, and returns once it
// has begun; -1 when it could not be started.
pid_t StartChangingTheRoster(const std::filesystem::path& roster, int cyclesOrForever) {
    int ready[2];
    if (pipe(ready) != 0) {
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        ChangeTheRosterForever(roster, cyclesOrForever, ready[1]);
        _exit(0);
    }
    close(ready[1]);
    char byte = 0;
    const bool began = child > 0 && read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (child > 0 && !began) {
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    return began ? child : -1;
}

// How long one cycle of changes takes in a child, as the kills will meet it: a forked
// child's first writes copy its pages, far slower under a sanitizer than the parent's.
std::chrono::microseconds OneCycleInAChild(const std::filesystem::path& roster) {
    std::chrono::microseconds longest{0};
    for (int trial = 0; trial < 3; ++trial) {
        const pid_t child = StartChangingTheRoster(roster, 1);
        const auto start = std::chrono::steady_clock::now();
        if (child < 0 || waitpid(child, nullptr, 0) != child) {
            return std::chrono::microseconds{-1};
        }
        longest = std::max(longest, std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now() - start));
    }
    return longest;
}

TEST_F(RosterCrashTest, KilledAtRandomMomentsTheRosterIsAlwaysWhole) {
    // Kill within a little more than one cycle, so the kills land all over it.
    const std::chrono::microseconds cycle = OneCycleInAChild(roster_);
    ASSERT_GE(cycle.count(), 0) << "no child could change the roster";
    const long long windowMicros = std::max<long long>(200, 6 * cycle.count() / 5);

    std::mt19937 moments(20261215);
    std::set<std::string> statesSeen;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        // The moment is drawn from when the child begins to change the roster.
        const pid_t child = StartChangingTheRoster(roster_, -1);
        ASSERT_GE(child, 0) << "kill " << kill;
        std::this_thread::sleep_for(std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, windowMicros)(moments)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        statesSeen.insert(CheckRoster(kill));
        if (HasFailure()) {
            break;
        }
    }
    // The kills fell at different points of the cycle, not all before the first write.
    EXPECT_GE(statesSeen.size(), 3u);
    RecordProperty("kills", kills);
}

}  // namespace
}  // namespace zandrel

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

PlayerRecord Player(const std::string& name, std::int32_t bankroll) {
    PlayerRecord player;
    player.gblPlayerName = name;
    player.gblBankroll = bankroll;
    return player;
}

// What the child does until it is killed: every kind of roster change, over and over.
void ChangeTheRosterForever(const std::filesystem::path& roster, int cyclesOrForever) {
    ClockRandom random;
    PlayersFile file(roster, random);
    PlayerRecord mover = Player("Mover", kOldBankroll);
    PlayerRecord zed;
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

TEST_F(RosterCrashTest, KilledAtRandomMomentsTheRosterIsAlwaysWhole) {
    // Kill within a little more than one cycle, so the kills land all over it.
    const auto start = std::chrono::steady_clock::now();
    ChangeTheRosterForever(roster_, 3);
    const auto cycle = (std::chrono::steady_clock::now() - start) / 3;
    const long long windowMicros = std::max<long long>(
        200, 6 * std::chrono::duration_cast<std::chrono::microseconds>(cycle).count() / 5);

    std::mt19937 moments(20261215);
    std::set<std::string> statesSeen;
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ChangeTheRosterForever(roster_, -1);
            _exit(0);
        }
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

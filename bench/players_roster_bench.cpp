#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "players/players_file.h"

namespace zandrel {
namespace {

constexpr int kPlayers = 1000;

// A roster of 1,000 players in a folder of its own, removed afterwards.
class RosterOnDisk {
  public:
    RosterOnDisk() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        SeededRandom random(1);
        PlayersFile file(path(), random);
        std::ofstream out(path(), std::ios::binary);
        for (int i = 0; i < kPlayers; ++i) {
            PlayerRecord player;
            player.gblPlayerName = "Player number " + std::to_string(i);
            player.gblBankroll = 1000 * i - 250000;
            player.gblGamesPlayed = i;
            out << file.EncipherRecord(player) << "\r\n";
        }
    }
    ~RosterOnDisk() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path path() const { return folder_ / "players.dat"; }

  private:
    std::filesystem::path folder_;
};

// The last player of the roster: every line is read and deciphered first.
void BM_LoadPlayerLastOf1000(benchmark::State& state) {
    RosterOnDisk roster;
    SeededRandom random(2);
    const PlayersFile file(roster.path(), random);
    PlayerRecord player;
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.LoadPlayer("Player number 999", player));
    }
}
BENCHMARK(BM_LoadPlayerLastOf1000)->Unit(benchmark::kMicrosecond);

// One whole durable rewrite: read, decipher every name, write data.tmp, fsync,
// rename over players.dat, fsync the folder.
void BM_SavePlayerRecordIn1000(benchmark::State& state) {
    RosterOnDisk roster;
    SeededRandom random(3);
    PlayersFile file(roster.path(), random);
    PlayerRecord player;
    file.LoadPlayer("Player number 500", player);
    for (auto _ : state) {
        player.gblGamesPlayed += 1;
        benchmark::DoNotOptimize(file.SavePlayerRecord(player));
    }
}
BENCHMARK(BM_SavePlayerRecordIn1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandrel

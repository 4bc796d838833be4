/*
 * Measures how long the top-ten loader and the player-list reader take on four awkward kinds of
 * file, and how much heap they use. main plants one folder per kind, registers the heap counter,
 * then runs the benchmarks, which find their folder by their argument. The replaced operator new
 * and delete feed four shared atomic counters, which HeapCounter reads around a memory pass.
 * Planting has to come first, because looking up a folder that was not made throws.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <new>
#include <random>
#include <string>

#include "common/durable_file.h"
#include "players/players_file.h"
#include "scoring/top_ten.h"

// What the game's start-up spends on whatever lies under a data file's name:
// time per read, and (in the memory columns) the most heap it held at once.
// Every allocation of this program is counted for the memory manager below.

namespace {

std::atomic<std::int64_t> liveBytes{0};
std::atomic<std::int64_t> peakBytes{0};
std::atomic<std::int64_t> allocations{0};
std::atomic<std::int64_t> allocatedBytes{0};

// The header is a whole max_align_t, so the address handed out stays as well aligned as malloc's
// own. Only the size asked for is counted: a request for 100 bytes adds 100 to liveBytes.
void* Counted(std::size_t size) {
    // The size sits in front of the block so that delete can take it off again.
    auto* block = static_cast<std::size_t*>(std::malloc(size + sizeof(std::max_align_t)));
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    *block = size;
    const std::int64_t live = liveBytes += static_cast<std::int64_t>(size);
    std::int64_t peak = peakBytes.load();
    // Raises the peak without a lock: a failed exchange reloads peak with the stored value, and
    // the loop ends once that is at least live.
    while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
    }
    ++allocations;
    allocatedBytes += static_cast<std::int64_t>(size);
    return reinterpret_cast<char*>(block) + sizeof(std::max_align_t);
}

void Uncounted(void* pointer) {
    if (pointer == nullptr) {
        return;
    }
    // Steps back over the header to the address malloc returned, the one that free needs; the
    // program's own pointer would not do.
    auto* block =
        reinterpret_cast<std::size_t*>(static_cast<char*>(pointer) - sizeof(std::max_align_t));
    liveBytes -= static_cast<std::int64_t>(*block);
    std::free(block);
}

class HeapCounter : public benchmark::MemoryManager {
  public:
    void Start() override {
        start_ = liveBytes.load();
        // The peak starts from the bytes already live, not from zero: with 5 MB live here and a
        // peak of 8 MB, Stop reports 3 MB.
        peakBytes = start_;
        allocations = 0;
        allocatedBytes = 0;
    }
    void Stop(Result* result) override {
        result->num_allocs = allocations.load();
        result->max_bytes_used = peakBytes.load() - start_;
        result->total_allocated_bytes = allocatedBytes.load();
        result->net_heap_growth = liveBytes.load() - start_;
    }

  private:
    std::int64_t start_ = 0;
};

}  // namespace

void* operator new(std::size_t size) {
    return Counted(size);
}
void* operator new[](std::size_t size) {
    return Counted(size);
}
void operator delete(void* pointer) noexcept {
    Uncounted(pointer);
}
void operator delete[](void* pointer) noexcept {
    Uncounted(pointer);
}
void operator delete(void* pointer, std::size_t) noexcept {
    Uncounted(pointer);
}
void operator delete[](void* pointer, std::size_t) noexcept {
    Uncounted(pointer);
}

namespace zandrel {
namespace {

enum Planted { kHundredMegabytesOfLineFeeds, kPipe, kLineFeedsAtTheBound, kRandomBytesAtTheBound };

// A data folder holding one planted file under both names, made once per run.
class PlantedFolder {
  public:
    explicit PlantedFolder(Planted planted) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel-bench-XXXXXX").string();
        // mkdtemp fills in the six X's in place, hence the writable string, and returns a pointer
        // into it, which the path copies.
        folder_ = mkdtemp(pattern.data());
        for (const char* name : {"players.dat", "topten.dat"}) {
            Plant(folder_ / name, planted);
        }
    }
    ~PlantedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string slashed() const { return folder_.string() + "/"; }
    std::filesystem::path operator/(const char* name) const { return folder_ / name; }

  private:
    static void Plant(const std::filesystem::path& file, Planted planted) {
        // The pipe is handled before the stream is opened, since opening a pipe for writing waits
        // for a reader. Nothing here opens it for writing, so a plain blocking open for reading
        // would wait too.
        if (planted == kPipe) {
            mkfifo(file.c_str(), 0644);
            return;
        }
        std::ofstream out(file, std::ios::binary);
        if (planted == kRandomBytesAtTheBound) {
            std::mt19937 random(7);
            std::string bytes(kMaxDataFileBytes, '\0');
            for (char& c : bytes) {
                c = static_cast<char>(random());
            }
            out << bytes;
            return;
        }
        const std::size_t size =
            planted == kHundredMegabytesOfLineFeeds ? std::size_t{100} << 20 : kMaxDataFileBytes;
        const std::string block(1 << 20, '\n');
        // Writing in 1 MiB blocks avoids holding 100 MiB in memory, and min cuts the last block:
        // 2.5 MiB would go out as 1, 1 and 0.5.
        for (std::size_t written = 0; written < size; written += block.size()) {
            out.write(block.data(),
                      static_cast<std::streamsize>(std::min(block.size(), size - written)));
        }
    }

    std::filesystem::path folder_;
};

// Made before any benchmark runs, so that making them is not measured.
std::map<int, std::unique_ptr<PlantedFolder>>& Folders() {
    // Destroyed when the program exits, which removes the planted folders, also when main returns
    // early on an unknown argument.
    static std::map<int, std::unique_ptr<PlantedFolder>> folders;
    return folders;
}

const PlantedFolder& FolderFor(const benchmark::State& state) {
    return *Folders().at(static_cast<int>(state.range(0)));
}

void BM_StartUpReadsTheTopTen(benchmark::State& state) {
    const PlantedFolder& folder = FolderFor(state);
    for (auto _ : state) {
        // A new list for each read, so nothing carries over from the one before; making it is part
        // of the time.
        TopTenList list;
        benchmark::DoNotOptimize(LoadTopTen(folder.slashed(), list));
    }
}

void BM_StartUpFillsThePlayerList(benchmark::State& state) {
    const PlantedFolder& folder = FolderFor(state);
    SeededRandom random(1);
    const PlayersFile roster(folder / "players.dat", random);
    for (auto _ : state) {
        benchmark::DoNotOptimize(roster.ReadPlainRecords());
    }
}

constexpr Planted kAllPlanted[] = {kHundredMegabytesOfLineFeeds, kPipe, kLineFeedsAtTheBound,
                                   kRandomBytesAtTheBound};

void PlantedFiles(benchmark::internal::Benchmark* bench) {
    bench->ArgName("planted");
    for (const Planted planted : kAllPlanted) {
        // The enum value serves as both argument and key in Folders(); PlantAll walks the same
        // array, so each argument has its folder.
        bench->Arg(planted);
    }
    bench->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_StartUpReadsTheTopTen)->Apply(PlantedFiles);
BENCHMARK(BM_StartUpFillsThePlayerList)->Apply(PlantedFiles);

}  // namespace

void PlantAll() {
    for (const Planted planted : kAllPlanted) {
        Folders()[planted] = std::make_unique<PlantedFolder>(planted);
    }
}

}  // namespace zandrel

int main(int argc, char** argv) {
    zandrel::PlantAll();
    // Static because the library keeps the pointer and uses it during the run.
    static HeapCounter counter;
    benchmark::RegisterMemoryManager(&counter);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

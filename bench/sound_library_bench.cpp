// The start-up cost of the sounds: every .wav file of the program folder read and
// decoded into memory, and the mixer's work for each block it hands the device.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "shell/pcm_encoding.h"
#include "shell/sound_library.h"
#include "shell/sound_mixer.h"

namespace zandrel {
namespace {

// The game's sounds are made by the build beside the benchmark programs.
std::string ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void BM_DecodeProgramSounds(benchmark::State& state) {
    const std::string folder = ProgramFolder();
    std::size_t sounds = 0;
    for (auto _ : state) {
        const SoundLibrary library = SoundLibrary::LoadFolder(folder);
        benchmark::DoNotOptimize(library);
        sounds = library.Size();
    }
    if (sounds == 0) {
        state.SkipWithError("no sounds beside the benchmark program");
        return;
    }
    std::uintmax_t fileBytes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".wav") {
            fileBytes += entry.file_size();
        }
    }
    state.counters["sounds"] = static_cast<double>(sounds);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fileBytes));
}
BENCHMARK(BM_DecodeProgramSounds)->Unit(benchmark::kMillisecond);

// One block of the output: 3 ms at 44100 Hz, mixed and encoded for the device while a
// sound is cut by the next.
void BM_MixAndEncodeOneBlock(benchmark::State& state) {
    const SoundLibrary library = SoundLibrary::LoadFolder(ProgramFolder());
    const auto deal = library.Find("deal.wav");
    const auto ding = library.Find("ding.wav");
    if (!deal || !ding) {
        state.SkipWithError("no sounds beside the benchmark program");
        return;
    }
    SoundMixer mixer;
    mixer.SetOutput(44100, 1);
    std::vector<float> block(132);
    std::vector<unsigned char> bytes(block.size() * 2);
    bool even = false;
    for (auto _ : state) {
        mixer.Play((even = !even) ? deal : ding);
        mixer.Render(block);
        EncodePcm(block, PcmEncoding::Int16, bytes.data());
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_MixAndEncodeOneBlock);

}  // namespace
}  // namespace zandrel

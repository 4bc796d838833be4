// How soon a sound asked for reaches the sound server: from the game's call to the
// moment its first frame has been written to the one open stream, through a private
// PulseAudio server with a null sink, as the sound tests hear the game.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <memory>
#include <thread>

#include "private_pulse_server.h"
#include "shell/qt/sound_engine.h"

namespace zandrel {
namespace {

using Clock = std::chrono::steady_clock;

// One server and one engine for every run: the engine, like the game's, stays open.
struct Rig {
    harness::PrivatePulseServer server;
    std::unique_ptr<SoundEngine> engine;

    Rig() {
        if (server.Started()) {
            server.UseInThisProcess();
            engine = std::make_unique<SoundEngine>(QCoreApplication::applicationDirPath());
            QElapsedTimer clock;
            clock.start();
            while (!engine->Audible() && clock.elapsed() < 10000) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
    }
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

void BM_PlayToFirstFrameWritten(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.engine || !rig.engine->Audible()) {
        state.SkipWithError(rig.server.Started() ? "the engine found no device on the server"
                                                 : rig.server.Problem().c_str());
        return;
    }
    SoundEngine& engine = *rig.engine;
    double untilHeard = 0;
    for (auto _ : state) {
        const Clock::time_point asked = Clock::now();
        const int waited = engine.Play("deal.wav");
        const std::uint64_t start = engine.LatestStart();
        while (!engine.StartWritten(start)) {
            std::this_thread::yield();
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - asked).count());
        untilHeard += waited - 55;
        // Let the device take the sound before the next one cuts it.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    state.counters["until_heard_ms"] =
        benchmark::Counter(untilHeard, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayToFirstFrameWritten)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);

}  // namespace
}  // namespace zandrel

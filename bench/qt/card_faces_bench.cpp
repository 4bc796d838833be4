#include <benchmark/benchmark.h>

#include "board/card_library/card_identity.h"
#include "board/card_library/qt/card_faces.h"

namespace zandrel {
namespace {

void RenderEveryPicture(const CardFaces& faces, qreal ratio) {
    for (int k = 1; k <= kPictureCount; ++k) {
        benchmark::DoNotOptimize(faces.Face(k, ratio));
    }
    for (int k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        benchmark::DoNotOptimize(faces.Face(k, ratio));
    }
}

// Each iteration starts from an empty cache, so it measures drawing all 104
// pictures, the cost a player pays once when the board first appears.
void BM_FirstRenderingOfAllPictures(benchmark::State& state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        const CardFaces faces;
        RenderEveryPicture(faces, ratio);
    }
}
BENCHMARK(BM_FirstRenderingOfAllPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_CachedLookupOfAllPictures(benchmark::State& state) {
    const CardFaces faces;
    RenderEveryPicture(faces, 2.0);
    for (auto _ : state) {
        RenderEveryPicture(faces, 2.0);
    }
}
BENCHMARK(BM_CachedLookupOfAllPictures)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zandrel

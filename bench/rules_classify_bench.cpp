// Judging a marked set, and one whole accepted play on the model: touch check,
// judgement, removal, closing up and the end-of-game check.

#include <benchmark/benchmark.h>

#include "board/deal.h"
#include "board/selection.h"
#include "rules/apply_play.h"
#include "rules/classify.h"
#include "rules/judge.h"
#include "rules/play_search.h"

namespace zandrel {
namespace {

// Five cards of each kind the judge can meet in a five-card set.
void BM_ClassifyMarkedCards_FiveCards(benchmark::State& state) {
    static constexpr std::array<std::array<CardId, 5>, 4> kSets{{
        {10, 11, 12, 13, 1},  // royal flush in clubs
        {3, 17, 31, 45, 7},   // 3 4 5 6 7 mixed: straight
        {13, 26, 39, 5, 18},  // kings full of fives
        {2, 16, 30, 44, 9},   // nothing
    }};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ClassifyMarkedCards(kSets[i]));
        i = (i + 1) % kSets.size();
    }
}
BENCHMARK(BM_ClassifyMarkedCards_FiveCards);

// A lone joker on a fresh deal, played start to finish on the model.
void BM_WholeAcceptedPlay(benchmark::State& state) {
    Board dealt;
    SeededRandom random(7);
    DealWholeBoard(dealt, random);
    const CardId joker = dealt.BoardGrid[1][1] > 100 ? dealt.BoardGrid[1][1] : kFirstDealtJoker;
    for (auto _ : state) {
        // The copy of the dealt board (a few kilobytes) is part of the time.
        Board board = dealt;
        GameTally tally;
        MarkCard(board, joker);
        ApplyPlay(board, tally, Judge(board, board.Selection));
        benchmark::DoNotOptimize(AnyPlayLeft(board));
    }
}
BENCHMARK(BM_WholeAcceptedPlay);

}  // namespace
}  // namespace zandrel

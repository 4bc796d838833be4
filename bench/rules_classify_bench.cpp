// Judging a marked set, and one whole accepted play on the model: touch check,
// judgement, removal, closing up and the end-of-game check.

#include <benchmark/benchmark.h>

#include "board/deal.h"
#include "board/removal.h"
#include "board/selection.h"
#include "rules/classify.h"
#include "rules/play_search.h"
#include "rules/touch_rule.h"
#include "shell/silent_effects.h"

namespace zandrel {
namespace {

void Mark(Board& board, std::initializer_list<CardId> cards) {
    for (CardId k : cards) {
        MarkCard(board, k);
    }
}

// Five cards of each kind the judge can meet in a five-card set.
void BM_ClassifyMarkedCards_FiveCards(benchmark::State& state) {
    static constexpr std::array<std::array<CardId, 5>, 4> kSets{{
        {10, 11, 12, 13, 1},  // royal flush in clubs
        {3, 17, 31, 45, 7},   // 3 4 5 6 7 mixed: straight
        {13, 26, 39, 5, 18},  // kings full of fives
        {2, 16, 30, 44, 9},   // nothing
    }};
    SilentEffects effects;
    RulesContext context{effects, false, {}};
    Board board;
    GameTally tally;
    PlayState play;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& set = kSets[i];
        Mark(board, {set[0], set[1], set[2], set[3], set[4]});
        board.gblCardsOnBoard = 56;
        tally.gblGameScore = 0;
        play.gblPlayValid = 8;
        ClassifyMarkedCards(board, tally, play, context);
        benchmark::DoNotOptimize(play.lastEvaluatedResult);
        i = (i + 1) % kSets.size();
    }
}
BENCHMARK(BM_ClassifyMarkedCards_FiveCards);

// A lone joker on a fresh deal, played start to finish on the model.
void BM_WholeAcceptedPlay(benchmark::State& state) {
    SilentEffects effects;
    RulesContext context{effects, false, {}};
    Board dealt;
    SeededRandom random(7);
    DealWholeBoard(dealt, random);
    const CardId joker = dealt.BoardGrid[1][1] > 100 ? dealt.BoardGrid[1][1] : kFirstDealtJoker;
    for (auto _ : state) {
        // The copy of the dealt board (a few kilobytes) is part of the time.
        Board board = dealt;
        GameTally tally;
        PlayState play;
        Mark(board, {joker});
        CheckMarkedCardsTouch(board, play, tally, context);
        ClassifyMarkedCards(board, tally, play, context);
        RemoveMarkedCards(board);
        CloseColumnsAfterPlay(board);
        benchmark::DoNotOptimize(AnyPlayLeft(board));
    }
}
BENCHMARK(BM_WholeAcceptedPlay);

}  // namespace
}  // namespace zandrel

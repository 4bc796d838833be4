// The end-of-game check runs after every accepted play: the joker scan, then the
// pair, two-pairs, flush, straight and ten-to-ace searches until one says yes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "board/deal.h"
#include "rules/apply_play.h"
#include "rules/judge.h"
#include "rules/play_search.h"

namespace zandrel {
namespace {

// Plays the set when the rules accept it.
bool TryPlay(Board& board, GameTally& tally, const std::vector<CardId>& cards) {
    const Judgement judgement = Judge(board, cards);
    if (!judgement.accepted()) {
        return false;
    }
    // Reached only for an accepted judgement, so a false return means that no play was applied.
    ApplyPlay(board, tally, judgement);
    return true;
}

// Lone jokers first, then the first touching set of five, four, three or two cards
// (grown cell by cell from each card) that the rules accept.
bool PlaySomething(Board& board, GameTally& tally) {
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            if (IsJoker(board.BoardGrid[c][r]) && TryPlay(board, tally, {board.BoardGrid[c][r]})) {
                return true;
            }
        }
    }
    std::vector<std::vector<CardId>> level;
    for (CardId k = 1; k <= kPlainCards; ++k) {
        if (board.cards.GetCardX(k) > 0) {
            level.push_back({k});
        }
    }
    // bySize[n - 1] holds the touching sets of n cards: bySize[0] the single cards, bySize[4] the
    // sets of five.
    std::vector<std::vector<std::vector<CardId>>> bySize{level};
    for (int size = 2; size <= 5; ++size) {
        std::vector<std::vector<CardId>> next;
        for (const auto& set : bySize.back()) {
            for (CardId k : set) {
                for (CardId n : {CardAbove(board, k), CardBelow(board, k), CardLeft(board, k),
                                 CardRight(board, k)}) {
                    if (n == kNoCard || std::find(set.begin(), set.end(), n) != set.end()) {
                        continue;
                    }
                    std::vector<CardId> grown = set;
                    grown.push_back(n);
                    // Sorted so that a set reached by two routes compares equal: 5 grown by 18 and
                    // 18 grown by 5 both become {5, 18}.
                    std::sort(grown.begin(), grown.end());
                    next.push_back(grown);
                }
            }
        }
        // unique drops only neighbouring duplicates, hence the sort before it. Without this step
        // the next size would grow the same sets over again.
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        bySize.push_back(next);
    }
    for (int size = 5; size >= 2; --size) {
        for (const auto& set : bySize[size - 1]) {
            // Returns straight after a play, because the board has changed and the remaining sets
            // describe the old one.
            if (TryPlay(board, tally, set)) {
                return true;
            }
        }
    }
    return false;
}

Board FreshDeal(std::uint64_t seed) {
    Board board;
    board.gblBoardLeft = 40;
    board.gblBoardTop = 30;
    SeededRandom random(seed);
    DealWholeBoard(board, random);
    return board;
}

// Fresh is a deal not yet played on, MidGame a board after three plays made without jokers and
// with a play still left, NoPlayLeft a board where the check finds nothing more.
enum class Stage { Fresh, MidGame, NoPlayLeft };

// Boards from a spread of deals at one stage of a game.
std::vector<Board> Boards(Stage stage) {
    std::vector<Board> boards;
    // Seeds are tried in order until 16 boards fit, and a game that misses the stage is skipped:
    // Fresh takes seeds 1 to 16, the other stages may go further.
    for (std::uint64_t seed = 1; boards.size() < 16; ++seed) {
        Board board = FreshDeal(seed);
        GameTally tally;
        if (stage == Stage::Fresh) {
            boards.push_back(board);
            continue;
        }
        int playsAfterJokers = 0;
        while (AnyPlayLeft(board)) {
            // Read before the play, because the play may take the last joker: that play still adds
            // 0 to the count, and the next one adds 1.
            const bool jokers = JokerOnBoard(board);
            // Stops when no set is accepted even if AnyPlayLeft still says yes; the board would
            // not change, and the loop would not end.
            if (!PlaySomething(board, tally)) {
                break;
            }
            playsAfterJokers += jokers ? 0 : 1;
            if (stage == Stage::MidGame && playsAfterJokers == 3) {
                break;
            }
        }
        // A game may end before its third counted play, or on it with nothing left, and neither
        // counts as mid-game. A NoPlayLeft board is checked again because the loop can also end by
        // the break above.
        const bool wanted = stage == Stage::MidGame ? playsAfterJokers == 3 && AnyPlayLeft(board)
                                                    : !AnyPlayLeft(board);
        if (wanted) {
            boards.push_back(board);
        }
    }
    return boards;
}

template <bool (*Search)(const Board&)>
void RunOn(benchmark::State& state, Stage stage) {
    // Built before the timed loop, so dealing and playing are not measured. The library may enter
    // this function several times, and the fixed seeds keep the boards comparable between entries.
    const std::vector<Board> boards = Boards(stage);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Search(boards[i]));
        // Goes round the 16 boards, from index 15 back to 0, so the time is a mean over different
        // deals.
        i = (i + 1) % boards.size();
    }
}

void BM_EndOfGameCheck_FreshDeal(benchmark::State& state) {
    RunOn<AnyPlayLeft>(state, Stage::Fresh);
}
void BM_EndOfGameCheck_MidGameNoJokers(benchmark::State& state) {
    RunOn<AnyPlayLeft>(state, Stage::MidGame);
}
void BM_EndOfGameCheck_NoPlayLeft(benchmark::State& state) {
    RunOn<AnyPlayLeft>(state, Stage::NoPlayLeft);
}
void BM_EveryFailingSearch_FreshDealWithoutJokerScan(benchmark::State& state) {
    // The worst a full board can cost: every search runs to its end.
    const std::vector<Board> boards = Boards(Stage::Fresh);
    std::size_t i = 0;
    for (auto _ : state) {
        const Board& board = boards[i];
        // All four searches are called whatever the earlier ones answer, whereas the end-of-game
        // check stops at the first yes.
        benchmark::DoNotOptimize(FindTwoPairs(board));
        benchmark::DoNotOptimize(FindFlush(board));
        benchmark::DoNotOptimize(FindStraight(board));
        benchmark::DoNotOptimize(FindHighStraight(board));
        i = (i + 1) % boards.size();
    }
}
void BM_FindFlush_FreshDeal(benchmark::State& state) {
    RunOn<FindFlush>(state, Stage::Fresh);
}
void BM_FindStraight_FreshDeal(benchmark::State& state) {
    RunOn<FindStraight>(state, Stage::Fresh);
}

BENCHMARK(BM_EndOfGameCheck_FreshDeal);
BENCHMARK(BM_EndOfGameCheck_MidGameNoJokers);
BENCHMARK(BM_EndOfGameCheck_NoPlayLeft);
BENCHMARK(BM_EveryFailingSearch_FreshDealWithoutJokerScan);
BENCHMARK(BM_FindFlush_FreshDeal);
BENCHMARK(BM_FindStraight_FreshDeal);

}  // namespace
}  // namespace zandrel

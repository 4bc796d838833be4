/*
 * Searches for a high-scoring line of plays one depth at a time. At each depth the pool finds the
 * plays of the beam's positions, one thread then ranks and merges them into candidates, and the
 * pool plays the kept ones out into the next beam. Each position carries an index into the shared
 * list of steps, whose back links give the best line once the beam is empty.
 */
#include "rules/beam_search.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "rules/apply_play.h"
#include "rules/play_finder.h"
#include "rules/play_search.h"
#include "rules/score_bound.h"
#include "rules/solver.h"

namespace zandrel {

namespace {

struct BeamPosition {
    Board board;
    GameTally tally;
    int step = -1;  // the play that led here in the steps, -1 at the start
};

// A play that led from one beam position to the next depth, kept to read the line back.
struct Step {
    int previous;  // -1 from the start
    Judgement play;
};

// A play from a beam position, before it is known whether it makes the beam.
struct Candidate {
    int from;  // the beam position it is played from
    int play;  // its index in that position's plays
    std::uint64_t cardsLeft;
    std::int64_t rank;
};

}  // namespace

BeamAnswer SearchBeam(const Board& board, const GameTally& tally, int width,
                      const BeamRanking& ranking, WorkerPool& pool,
                      const std::atomic<bool>* cancel) {
    BeamAnswer answer;
    bool haveLine = false;
    int bestEnd = -1;
    std::vector<Step> steps;
    std::vector<BeamPosition> beam{{board, tally, -1}};
    std::vector<std::vector<Judgement>> plays;
    while (!beam.empty()) {
        // Asked once per depth, so a depth that has begun is completed. A cancelled answer still
        // holds the best finished game met so far, if there was one.
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            answer.cancelled = true;
            break;
        }
        plays.assign(beam.size(), {});
        // Each worker writes only the slot of its own position, so the list must have its full
        // size before the pool starts.
        pool.ForEach(beam.size(), [&](std::size_t i) {
            if (AnyPlayLeft(beam[i].board)) {
                plays[i] = FindEveryPlay(beam[i].board);
            }
        });
        answer.positions += beam.size();

        std::vector<Candidate> candidates;
        std::unordered_map<std::uint64_t, std::size_t> byCards;
        for (std::size_t i = 0; i < beam.size(); ++i) {
            const BeamPosition& at = beam[i];
            // No play left means a finished game: it is scored here and takes no place in the next
            // beam. On equal scores the first one found stays.
            if (plays[i].empty()) {
                const std::int32_t score = ScoreWithoutTimer(at.tally, at.board.gblCardsOnBoard);
                if (!haveLine || score > answer.score) {
                    haveLine = true;
                    answer.score = score;
                    answer.handPoints = at.tally.gblGameScore;
                    bestEnd = at.step;
                }
                continue;
            }
            const std::uint64_t cards = CardsOnBoard(at.board);
            const int kinds = KindsMade(at.tally);
            for (std::size_t p = 0; p < plays[i].size(); ++p) {
                const Judgement& play = plays[i][p];
                std::uint64_t left = cards;
                for (CardId k : play.Cards()) {
                    left &= ~CardBit(k);
                }
                const int kindsAfter = kinds | (play.kind ? 1 << static_cast<int>(*play.kind) : 0);
                // With the default bonuses, 300 points, a play worth 100, two kinds made after it
                // and ten cards gone rank 300 + 100 + 2 * 250 + 10 * 50 = 1400. A kind made before
                // sets no new bit, so it earns no second bonus.
                const std::int64_t rank =
                    std::int64_t{at.tally.gblGameScore} + play.points +
                    std::int64_t{ranking.perKindMade} * std::popcount(unsigned(kindsAfter)) +
                    std::int64_t{ranking.perCardRemoved} *
                        (ScoringConstants::kDealSize - std::popcount(left));
                const Candidate candidate{static_cast<int>(i), static_cast<int>(p), left, rank};
                // The map holds indexes into the candidates, so a better one replaces the old in
                // place; sorting has to wait until the map is done with.
                const auto [found, fresh] = byCards.try_emplace(left, candidates.size());
                if (fresh) {
                    candidates.push_back(candidate);
                } else if (rank > candidates[found->second].rank) {
                    candidates[found->second] = candidate;
                }
            }
        }

        // The best-ranked first; among equals the first found, so no order of threads shows.
        const std::size_t keep = std::min(candidates.size(), static_cast<std::size_t>(width));
        std::partial_sort(candidates.begin(), candidates.begin() + keep, candidates.end(),
                          [](const Candidate& a, const Candidate& b) {
                              if (a.rank != b.rank) {
                                  return a.rank > b.rank;
                              }
                              return a.from != b.from ? a.from < b.from : a.play < b.play;
                          });
        candidates.resize(keep);

        std::vector<BeamPosition> next(keep);
        // The steps are appended on one thread because the list may move in memory as it grows;
        // the workers below only read it.
        for (std::size_t c = 0; c < keep; ++c) {
            const Candidate& candidate = candidates[c];
            steps.push_back({beam[candidate.from].step, plays[candidate.from][candidate.play]});
            next[c].step = static_cast<int>(steps.size()) - 1;
        }
        pool.ForEach(keep, [&](std::size_t c) {
            const BeamPosition& from = beam[candidates[c].from];
            next[c].board = from.board;
            next[c].tally = from.tally;
            ApplyPlay(next[c].board, next[c].tally, steps[next[c].step].play);
        });
        // The old beam can go only now, since the workers copy their boards and tallies from it.
        beam = std::move(next);
    }

    // Follows the links from the best end back to -1, last play first, hence the reversal. A start
    // with no play left gives an empty line.
    for (int step = bestEnd; step >= 0; step = steps[step].previous) {
        answer.line.push_back(steps[step].play);
    }
    std::reverse(answer.line.begin(), answer.line.end());
    return answer;
}

}  // namespace zandrel

#include "rules/exact_search.h"

#include <unordered_map>

#include "rules/apply_play.h"
#include "rules/play_finder.h"
#include "rules/play_search.h"
#include "rules/score_bound.h"
#include "rules/solver.h"

namespace zandrel {

namespace {

class DepthFirst {
  public:
    DepthFirst(const ExactLimits& limits, const std::atomic<bool>* cancel)
        : limits_(limits), cancel_(cancel), best_(limits.scoreToBeat) {}

    ExactAnswer Run(const Board& board, const GameTally& tally) {
        Visit(board, tally);
        answer_.exhausted = !stopped_;
        answer_.positions = positions_;
        return std::move(answer_);
    }

  private:
    static constexpr std::size_t kMaxRemembered = 4'000'000;

    bool TimeToStop() {
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
            answer_.cancelled = true;
            return true;
        }
        return limits_.maxPositions != 0 && positions_ >= limits_.maxPositions;
    }

    void Finish(const GameTally& tally, int cardsOnBoard) {
        const std::int32_t score = ScoreWithoutTimer(tally, cardsOnBoard);
        if (score <= best_) {
            return;
        }
        best_ = score;
        answer_.line = path_;
        answer_.score = score;
        answer_.handPoints = tally.gblGameScore;
        if (limits_.stopWhenWon && tally.gblGameScore >= ScoringConstants::gblEntryFee) {
            stopped_ = true;
        }
    }

    // A position seen before with at least this score and the same kinds made
    // leads to nothing better: every line from here was open from there, and more
    // points never make a line worth less.
    bool SeenNoWorse(const PositionKey& key, const GameTally& tally) {
        if (limits_.searchedBefore != nullptr &&
            limits_.searchedBefore->Covers(key, tally.gblGameScore)) {
            return true;
        }
        const auto found = seen_.find(key);
        if (found != seen_.end()) {
            if (found->second >= tally.gblGameScore) {
                return true;
            }
            found->second = tally.gblGameScore;
        } else if (seen_.size() < kMaxRemembered) {
            seen_.emplace(key, tally.gblGameScore);
        }
        return false;
    }

    void Visit(const Board& board, const GameTally& tally) {
        if (stopped_ || (stopped_ = TimeToStop())) {
            return;
        }
        positions_ += 1;
        // The bound and the table come before the end-of-game question, which costs
        // more: a game over scores no more than its bound, and no more than a game
        // over on the same cards and kinds with at least as many points.
        const std::uint64_t cards = CardsOnBoard(board);
        if (ScoreBoundOf(cards, tally, board.gblCardsOnBoard) <= best_) {
            return;
        }
        const PositionKey key{cards, KindsMade(tally)};
        if (SeenNoWorse(key, tally)) {
            return;
        }
        if (!AnyPlayLeft(board)) {
            Finish(tally, board.gblCardsOnBoard);
            return;
        }
        const std::vector<Judgement> plays = PlaysInSolverOrder(board);
        if (plays.empty()) {
            // The searches see a play the rules would refuse: the game can go no further.
            Finish(tally, board.gblCardsOnBoard);
            return;
        }
        for (const Judgement& play : plays) {
            Board next = board;
            GameTally nextTally = tally;
            ApplyPlay(next, nextTally, play);
            path_.push_back(play);
            Visit(next, nextTally);
            path_.pop_back();
            if (stopped_) {
                return;
            }
        }
        SearchedPositions::Note(answer_.searched, key, tally.gblGameScore);
    }

    ExactLimits limits_;
    const std::atomic<bool>* cancel_;
    std::int32_t best_;
    std::unordered_map<PositionKey, std::int32_t, PositionKeyHash> seen_;
    std::vector<Judgement> path_;
    ExactAnswer answer_;
    bool stopped_ = false;
    std::uint64_t positions_ = 0;
};

}  // namespace

ExactAnswer SearchExactly(const Board& board, const GameTally& tally, const ExactLimits& limits,
                          const std::atomic<bool>* cancel) {
    return DepthFirst(limits, cancel).Run(board, tally);
}

}  // namespace zandrel

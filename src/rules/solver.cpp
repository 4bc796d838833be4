#include "rules/solver.h"

#include <algorithm>
#include <unordered_map>

#include "rules/apply_play.h"
#include "rules/beam_search.h"
#include "rules/exact_search.h"
#include "rules/play_search.h"
#include "rules/score_bound.h"
#include "rules/worker_pool.h"
#include "scoring/scoreboard_steps.h"

namespace zandrel {

// Below the entry fee the hand points alone are the score, with no bonuses. Otherwise the timer
// bonus is taken back out, so that lines compare equally however long the search has run.
std::int32_t ScoreWithoutTimer(const GameTally& tally, int cardsOnBoard) {
    if (tally.gblGameScore < ScoringConstants::gblEntryFee) {
        return tally.gblGameScore;
    }
    const ScoreboardFigures figures = ScoreboardFiguresFor(tally, cardsOnBoard);
    return figures.finalScore - figures.timerBonus;
}

std::vector<Judgement> PlaysInSolverOrder(const Board& board) {
    std::vector<Judgement> plays = FindEveryPlay(board);
    std::stable_sort(plays.begin(), plays.end(), [](const Judgement& a, const Judgement& b) {
        return a.points != b.points ? a.points > b.points : a.size > b.size;
    });
    return plays;
}

namespace {

// The exact search is shared out as the positions a few plays from the start,
// each searched alone: enough of them to keep every thread busy, and as many
// whatever the number of threads, so that the answer never depends on it.
constexpr std::size_t kExactTasks = 32;
constexpr int kMostTaskDepth = 3;
// Each task searches within a cap of positions that grows round by round, so
// that small tasks end early and the positions left go to the large ones. The cap
// grows slowly: what a task searches reaches the others only at the round's end,
// so the shorter the rounds, the fewer positions two tasks both search; and a task
// searched again goes quickly back to where it stopped, past all it searched to the
// end before.
constexpr std::uint64_t kFirstRoundCap = 1024;
constexpr std::uint64_t kCapGrowthPercent = 105;

struct Position {
    Board board;
    GameTally tally;
    std::vector<Judgement> path;  // from the start
};

class Solver {
  public:
    Solver(const SolverLimits& limits, const std::atomic<bool>* cancel)
        : limits_(limits), cancel_(cancel), pool_(limits.threads) {}

    SolverResult Run(const Board& board, const GameTally& tally) {
        if (!Done()) {
            FollowMostPointsLine(board, tally);
        }
        if (!Done() && limits_.beamWidth > 0) {
            const BeamAnswer beam =
                SearchBeam(board, tally, limits_.beamWidth, BeamRanking{}, pool_, cancel_);
            result_.positions += beam.positions;
            result_.cancelled = beam.cancelled;
            if (!beam.cancelled) {
                Offer(beam.line, beam.score, beam.handPoints);
            }
        }
        if (!Done()) {
            SearchExactly(board, tally);
        }
        if (result_.won) {
            result_.winnable = Winnable::Yes;
        } else if (result_.proven) {
            result_.winnable = Winnable::No;
        }
        return std::move(result_);
    }

  private:
    bool Cancelled() const {
        return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed);
    }

    bool Done() {
        result_.cancelled = result_.cancelled || Cancelled();
        return result_.cancelled || (limits_.stopWhenWon && result_.won);
    }

    void Offer(std::vector<Judgement> line, std::int32_t score, std::int32_t handPoints) {
        if (haveLine_ && score <= result_.bestScore) {
            return;
        }
        haveLine_ = true;
        result_.line = std::move(line);
        result_.bestScore = score;
        result_.handPoints = handPoints;
        result_.won = handPoints >= ScoringConstants::gblEntryFee;
    }

    void FollowMostPointsLine(const Board& board, const GameTally& tally) {
        Board at = board;
        GameTally atTally = tally;
        std::vector<Judgement> line;
        result_.positions += 1;
        while (AnyPlayLeft(at)) {
            const std::vector<Judgement> plays = PlaysInSolverOrder(at);
            if (plays.empty()) {
                break;
            }
            ApplyPlay(at, atTally, plays.front());
            line.push_back(plays.front());
            result_.positions += 1;
        }
        Offer(std::move(line), ScoreWithoutTimer(atTally, at.gblCardsOnBoard),
              atTally.gblGameScore);
    }

    // The positions a few plays from the start that could still beat the best line,
    // each once (the one with the most points where the same cards and kinds are
    // reached twice); lines that end on the way are offered as they end.
    std::vector<Position> ExactTasks(const Board& board, const GameTally& tally) {
        std::vector<Position> level{{board, tally, {}}};
        for (int depth = 0; depth < kMostTaskDepth && !level.empty() && level.size() < kExactTasks;
             ++depth) {
            std::vector<Position> next;
            std::unordered_map<std::uint64_t, std::unordered_map<int, std::size_t>> seen;
            for (Position& at : level) {
                result_.positions += 1;
                const std::vector<Judgement> plays =
                    AnyPlayLeft(at.board) ? PlaysInSolverOrder(at.board) : std::vector<Judgement>{};
                if (plays.empty()) {
                    Offer(at.path, ScoreWithoutTimer(at.tally, at.board.gblCardsOnBoard),
                          at.tally.gblGameScore);
                    continue;
                }
                for (const Judgement& play : plays) {
                    Position child{at.board, at.tally, at.path};
                    ApplyPlay(child.board, child.tally, play);
                    child.path.push_back(play);
                    const std::uint64_t cards = CardsOnBoard(child.board);
                    if (ScoreBoundOf(cards, child.tally, child.board.gblCardsOnBoard) <=
                        result_.bestScore) {
                        continue;
                    }
                    const auto [found, fresh] =
                        seen[cards].try_emplace(KindsMade(child.tally), next.size());
                    if (fresh) {
                        next.push_back(std::move(child));
                    } else if (child.tally.gblGameScore > next[found->second].tally.gblGameScore) {
                        next[found->second] = std::move(child);
                    }
                }
            }
            level = std::move(next);
        }
        return level;
    }

    void SearchExactly(const Board& board, const GameTally& tally) {
        std::vector<Position> tasks = ExactTasks(board, tally);
        std::vector<bool> finished(tasks.size(), false);
        std::uint64_t spent = 0;
        std::uint64_t cap = kFirstRoundCap;
        // What each round searched to the end, handed to the next: a task searched
        // again with a larger cap goes on where it stopped, and tasks that reach the
        // same positions search them once. Read only during a round and merged only
        // between rounds, by the most points, so no order of threads shows.
        SearchedPositions searched;
        while (true) {
            std::vector<std::size_t> open;
            for (std::size_t t = 0; t < tasks.size(); ++t) {
                if (!finished[t]) {
                    open.push_back(t);
                }
            }
            if (open.empty()) {
                result_.proven = true;
                return;
            }
            bool lastRound = false;
            if (limits_.positions != 0) {
                const std::uint64_t left =
                    limits_.positions > spent ? limits_.positions - spent : 0;
                if (left < open.size()) {
                    return;
                }
                if (cap * open.size() >= left) {
                    cap = left / open.size();
                    lastRound = true;
                }
            }
            const ExactLimits round{result_.bestScore, cap, limits_.stopWhenWon, &searched};
            std::vector<ExactAnswer> answers(open.size());
            pool_.ForEach(open.size(), [&](std::size_t i) {
                const Position& task = tasks[open[i]];
                answers[i] = zandrel::SearchExactly(task.board, task.tally, round, cancel_);
            });
            std::vector<const SearchedPositions::Findings*> findings;
            for (const ExactAnswer& answer : answers) {
                findings.push_back(&answer.searched);
            }
            pool_.ForEach(SearchedPositions::kShards,
                          [&](std::size_t shard) { searched.MergeShard(shard, findings); });
            for (std::size_t i = 0; i < open.size(); ++i) {
                ExactAnswer& answer = answers[i];
                spent += answer.positions;
                result_.positions += answer.positions;
                finished[open[i]] = answer.exhausted;
                if (answer.line) {
                    std::vector<Judgement> line = tasks[open[i]].path;
                    line.insert(line.end(), answer.line->begin(), answer.line->end());
                    Offer(std::move(line), answer.score, answer.handPoints);
                }
            }
            if (Done() || lastRound) {
                return;
            }
            cap = cap * kCapGrowthPercent / 100;
        }
    }

    SolverLimits limits_;
    const std::atomic<bool>* cancel_;
    WorkerPool pool_;
    SolverResult result_;
    bool haveLine_ = false;
};

}  // namespace

SolverResult SolveBoard(const Board& board, const GameTally& tally, const SolverLimits& limits,
                        const std::atomic<bool>* cancel) {
    return Solver(limits, cancel).Run(board, tally);
}

}  // namespace zandrel

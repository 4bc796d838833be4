#include "rules/solver.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "rules/apply_play.h"
#include "rules/play_search.h"
#include "scoring/scoreboard_steps.h"

namespace zandrel {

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

int KindsMade(const GameTally& tally) {
    int kinds = 0;
    for (int kind = 0; kind < kHandKinds; ++kind) {
        if (tally.gblHandCount[kind] > 0) {
            kinds |= 1 << kind;
        }
    }
    return kinds;
}

// A score no line from here can beat, from the cards left alone, wherever they
// lie: each card counted at the best share of points of any hand it could still
// be part of, every kind of hand that could still be made, every card that could
// still leave the board.
class ScoreBound {
  public:
    // Shares of points in twelfths of a dollar, so that every share is whole.
    static constexpr int kTwelfths = 12;

    std::int32_t Of(std::uint64_t cards, const GameTally& tally, int cardsOnBoard) const {
        std::array<int, 15> perValue{};
        std::array<int, 4> suitValues{};  // bit v for value v; an ace also as bit 14
        int valuesPresent = 0;
        int jokers = 0;
        for (std::uint64_t rest = cards; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            if (bit >= kPlainCards) {
                jokers += 1;
                continue;
            }
            const int value = bit % 13 + 1;
            const int suit = bit / 13;
            perValue[value] += 1;
            suitValues[suit] |= 1 << value | (value == 1 ? 1 << 14 : 0);
            valuesPresent |= 1 << value | (value == 1 ? 1 << 14 : 0);
        }
        int pairs = 0;
        int triples = 0;
        for (int v = 1; v <= 13; ++v) {
            pairs += perValue[v] >= 2;
            triples += perValue[v] >= 3;
        }

        int twelfths = 0;
        int kinds = KindsMade(tally);
        int inSomeHand = 0;
        int plainCards = 0;
        for (std::uint64_t rest = cards; rest != 0; rest &= rest - 1) {
            const int bit = std::countr_zero(rest);
            if (bit >= kPlainCards) {
                continue;
            }
            plainCards += 1;
            const int value = bit % 13 + 1;
            const int suit = bit / 13;
            const int count = perValue[value];
            const int otherPairs = pairs - (count >= 2);
            const int otherTriples = triples - (count >= 3);
            int best = 0;
            auto could = [&](HandKind kind, int share) {
                kinds |= 1 << static_cast<int>(kind);
                best = std::max(best, share);
            };
            if (count >= 2) {
                could(HandKind::OnePair, 50 * kTwelfths / 2);
            }
            if (count >= 2 && otherPairs >= 1) {
                could(HandKind::TwoPairs, 125 * kTwelfths / 4);
            }
            if (count >= 3) {
                could(HandKind::ThreeOfAKind, 175 * kTwelfths / 3);
            }
            if ((count >= 3 && otherPairs >= 1) || (count >= 2 && otherTriples >= 1)) {
                could(HandKind::FullHouse, 250 * kTwelfths / 5);
            }
            if (count == 4) {
                could(HandKind::FourOfAKind, 500 * kTwelfths / 4);
            }
            if (std::popcount(static_cast<unsigned>(suitValues[suit]) & 0x3FFEu) >= 5) {
                could(HandKind::Flush, 200 * kTwelfths / 5);
            }
            for (int low = 1; low <= 10; ++low) {
                const int run = 0x1F << low;
                const bool holds = (run >> value & 1) || (value == 1 && low == 10);
                if (!holds) {
                    continue;
                }
                if ((valuesPresent & run) == run) {
                    could(HandKind::Straight, 200 * kTwelfths / 5);
                }
                if ((suitValues[suit] & run) == run) {
                    if (low == 10) {
                        could(HandKind::RoyalFlush, 2000 * kTwelfths / 5);
                    } else {
                        could(HandKind::StraightFlush, 1000 * kTwelfths / 5);
                    }
                }
            }
            twelfths += best;
            inSomeHand += best > 0;
        }

        const std::int32_t points = tally.gblGameScore + (twelfths + kTwelfths - 1) / kTwelfths;
        if (points < ScoringConstants::gblEntryFee) {
            return points;  // no line from here is won: a lost game is worth its hands
        }
        // A joker leaves alone or takes one other card with it.
        const int leaving = inSomeHand + jokers + std::min(jokers, plainCards - inSomeHand);
        const int fewestLeft = std::max(0, cardsOnBoard - leaving);
        return points +
               std::popcount(static_cast<unsigned>(kinds)) *
                   ScoringConstants::gblDifferentHandBonus +
               (ScoringConstants::kDealSize - fewestLeft) * ScoringConstants::gblCardRemovedBonus +
               ClearedCardsBonus(fewestLeft);
    }
};

class Search {
  public:
    Search(const SolverLimits& limits, const std::atomic<bool>* cancel)
        : limits_(limits), cancel_(cancel), start_(std::chrono::steady_clock::now()) {}

    SolverResult Run(const Board& board, const GameTally& tally) {
        Visit(board, tally);
        result_.exact = !stopped_;
        result_.cancelled = cancelled_;
        result_.positions = positions_;
        if (result_.won) {
            result_.winnable = Winnable::Yes;
        } else if (result_.exact) {
            result_.winnable = Winnable::No;
        }
        return result_;
    }

  private:
    struct Key {
        std::uint64_t cards;
        int kinds;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<std::uint64_t>()(key.cards * 0x9E3779B97F4A7C15ULL ^ key.kinds);
        }
    };
    static constexpr std::size_t kMaxRemembered = 4'000'000;

    bool TimeToStop() {
        if (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) {
            cancelled_ = true;
            return true;
        }
        if (limits_.maxPositions != 0 && positions_ >= limits_.maxPositions) {
            return true;
        }
        return positions_ % 64 == 0 && std::chrono::steady_clock::now() - start_ >= limits_.budget;
    }

    void Finish(const GameTally& tally, int cardsOnBoard) {
        const std::int32_t score = ScoreWithoutTimer(tally, cardsOnBoard);
        if (!haveLine_ || score > result_.bestScore) {
            haveLine_ = true;
            result_.bestScore = score;
            result_.handPoints = tally.gblGameScore;
            result_.won = tally.gblGameScore >= ScoringConstants::gblEntryFee;
            result_.line = path_;
        }
        if (result_.won && limits_.stopWhenWon) {
            stopped_ = true;
        }
    }

    // A position seen before with at least this score and the same kinds made
    // leads to nothing better: every line from here was open from there, and more
    // points never make a line worth less.
    bool SeenNoWorse(std::uint64_t cards, const GameTally& tally) {
        const Key key{cards, KindsMade(tally)};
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
        if (!AnyPlayLeft(board)) {
            Finish(tally, board.gblCardsOnBoard);
            return;
        }
        const std::uint64_t cards = CardsOnBoard(board);
        if (haveLine_ && bound_.Of(cards, tally, board.gblCardsOnBoard) <= result_.bestScore) {
            return;
        }
        if (SeenNoWorse(cards, tally)) {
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
    }

    SolverLimits limits_;
    const std::atomic<bool>* cancel_;
    std::chrono::steady_clock::time_point start_;
    ScoreBound bound_;
    std::unordered_map<Key, std::int32_t, KeyHash> seen_;
    std::vector<Judgement> path_;
    SolverResult result_;
    bool haveLine_ = false;
    bool stopped_ = false;
    bool cancelled_ = false;
    std::uint64_t positions_ = 0;
};

}  // namespace

SolverResult SolveBoard(const Board& board, const GameTally& tally, const SolverLimits& limits,
                        const std::atomic<bool>* cancel) {
    return Search(limits, cancel).Run(board, tally);
}

}  // namespace zandrel

/*
 * Lists the sets a player could mark on a board and picks one of them at random or by its guessed
 * points. FindOptions works on the bit sets of a CellMap, one bit per cell, and sorts each set by
 * what GuessResult predicts. Choose draws from those lists, or asks NotTouching for a pair that
 * should be refused, and shuffles the marking order. All draws come from the player's one
 * generator, so adding or moving a draw changes every later choice for the same seed.
 */
#include "self_player.h"

#include <algorithm>
#include <array>
#include <span>

#include "hand_guess.h"
#include "rules/cell_map.h"

namespace zandrel::sim {

namespace {

constexpr int kMaxSet = 5;

struct SmallSet {
    std::array<CardId, kMaxSet> cards{};
    int size = 0;
    std::span<const CardId> View() const { return {cards.data(), static_cast<std::size_t>(size)}; }
    std::vector<CardId> ToVector() const { return {cards.begin(), cards.begin() + size}; }
};

SmallSet CardsOf(const CellMap& map, std::uint64_t set) {
    SmallSet cards;
    // Takes the lowest set bit, then clears it: 10100 in binary gives cell 2, then cell 4. The
    // zero test is needed because counting trailing zeros of 0 is undefined.
    while (set != 0 && cards.size < kMaxSet) {
        cards.cards[cards.size++] = map.card[__builtin_ctzll(set)];
        set &= set - 1;
    }
    return cards;
}

}  // namespace

Options FindOptions(const Board& board) {
    const CellMap map = MapCells(board);
    Options options;
    std::vector<std::uint64_t> level;
    for (std::uint64_t rest = map.occupied; rest != 0; rest &= rest - 1) {
        level.push_back(rest & -rest);
    }
    // At each pass, level holds every connected set of exactly this size, once. The next level
    // adds one neighbouring cell to each.
    for (int size = 1; size <= kMaxSet && !level.empty(); ++size) {
        for (std::uint64_t set : level) {
            const SmallSet cards = CardsOf(map, set);
            // A lone plain card is no play, but it stays in level because larger sets grow from
            // it.
            if (size == 1 && !IsJoker(cards.cards[0])) {
                continue;
            }
            const PlayResult expected = GuessResult(board, cards.View());
            if (!RefusalOf(expected)) {
                options.accepted.push_back({cards.ToVector(), expected});
            } else if (expected == PlayResult::NotAHand ||
                       expected == PlayResult::JokerInLargeSet) {
                options.refusedTouching.push_back({cards.ToVector(), expected});
            }
        }
        if (size == kMaxSet) {
            break;
        }
        std::vector<std::uint64_t> next;
        for (std::uint64_t set : level) {
            std::uint64_t frontier = 0;
            for (std::uint64_t rest = set; rest != 0; rest &= rest - 1) {
                frontier |= map.neighbours[__builtin_ctzll(rest)];
            }
            // Neighbours of one member can be members themselves; without this they would be added
            // again and the set would not grow.
            frontier &= ~set;
            for (; frontier != 0; frontier &= frontier - 1) {
                next.push_back(set | (frontier & -frontier));
            }
        }
        // The same set is reached along several ways: three cells in a row come from the left pair
        // plus the right cell and from the right pair plus the left. Sorting brings such equals
        // together for unique to drop.
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        level = std::move(next);
    }
    // A joker on the bottom row may take any card of the board with it.
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        const CardId joker = board.BoardGrid[c][board.gblNumRows];
        if (!IsJoker(joker)) {
            continue;
        }
        for (std::uint64_t rest = map.occupied; rest != 0; rest &= rest - 1) {
            const CardId other = map.card[__builtin_ctzll(rest)];
            if (other != joker) {
                options.accepted.push_back({{other, joker}, PlayResult::JokerWithCard});
            }
        }
    }
    return options;
}

// Returns the first pair of plain cards, in random order, that does not touch, or an empty choice
// if there is none. Jokers are left out because one in the bottom row would make the pair
// acceptable.
Choice SelfPlayer::NotTouching(const Board& board) {
    std::vector<CardId> plain;
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k != kNoCard && !IsJoker(k)) {
                plain.push_back(k);
            }
        }
    }
    std::shuffle(plain.begin(), plain.end(), random_);
    for (std::size_t i = 0; i < plain.size(); ++i) {
        for (std::size_t j = i + 1; j < plain.size(); ++j) {
            std::vector<CardId> pair{plain[i], plain[j]};
            if (GuessResult(board, pair) == PlayResult::NotTouching) {
                return {std::move(pair), PlayResult::NotTouching};
            }
        }
    }
    return {};
}

Choice SelfPlayer::Choose(const Board& board) {
    Options options = FindOptions(board);
    if (options.accepted.empty()) {
        return {};
    }
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    if (chance(random_) < 0.1) {
        Choice refused;
        // Half of these tries use cards that lie apart, the other half a touching set that is no
        // play, when there is one. If no such pair exists, the code goes on to an accepted set.
        if (chance(random_) < 0.5 || options.refusedTouching.empty()) {
            refused = NotTouching(board);
        } else {
            std::uniform_int_distribution<std::size_t> pick(0, options.refusedTouching.size() - 1);
            refused = options.refusedTouching[pick(random_)];
        }
        if (!refused.cards.empty()) {
            std::shuffle(refused.cards.begin(), refused.cards.end(), random_);
            return refused;
        }
    }
    Choice chosen;
    if (chance(random_) < 0.3) {
        std::uniform_int_distribution<std::size_t> pick(0, options.accepted.size() - 1);
        chosen = options.accepted[pick(random_)];
    } else {
        // max_element returns the first of equal sets, so shuffling beforehand lets chance decide
        // between hands worth the same.
        std::shuffle(options.accepted.begin(), options.accepted.end(), random_);
        chosen = *std::max_element(options.accepted.begin(), options.accepted.end(),
                                   [](const Choice& a, const Choice& b) {
                                       return GuessPoints(a.expected) < GuessPoints(b.expected);
                                   });
    }
    std::shuffle(chosen.cards.begin(), chosen.cards.end(), random_);
    return chosen;
}

}  // namespace zandrel::sim

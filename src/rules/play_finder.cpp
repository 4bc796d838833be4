/*
 * Finds plays by collecting candidate sets as 64-bit masks, one bit per map cell, and putting them
 * through Judge. Three sources feed one list: groups grown by neighbours, squares with a free
 * fifth card, and bottom-row jokers with any partner. The sources overlap, so the list is sorted
 * and stripped of repeats before judging. The pruning test may let hopeless sets through at the
 * cost of time, but a set it wrongly drops is never judged.
 */
#include "rules/play_finder.h"

#include <algorithm>

#include "rules/cell_map.h"

namespace zandrel {

namespace {

constexpr int kMaxSet = Board::kSlots;

// Whether a set of cards could still be part of some hand, so that growing it is
// worth the time: a subset of every hand passes, so no play is ever missed.
// Jokers go only alone or with one other card.
bool CouldGrowIntoAHand(const CellMap& map, std::uint64_t set) {
    std::array<int, 14> perValue{};
    int size = 0;
    int distinct = 0;
    int low = 14;
    int high = 0;
    int lowAceHigh = 15;
    int highAceHigh = 0;
    bool hasJoker = false;
    bool oneSuit = true;
    int suit = -1;
    // Clearing the lowest set bit each turn visits one card at a time: 0b1100 gives cell 2, then
    // cell 3.
    for (std::uint64_t rest = set; rest != 0; rest &= rest - 1) {
        const CardId k = map.card[__builtin_ctzll(rest)];
        size += 1;
        if (IsJoker(k)) {
            hasJoker = true;
            continue;
        }
        const int value = CardTable::GetCardValue(k);
        if (perValue[value]++ == 0) {
            distinct += 1;
        }
        low = std::min(low, value);
        high = std::max(high, value);
        const int aceHigh = value == 1 ? 14 : value;
        lowAceHigh = std::min(lowAceHigh, aceHigh);
        highAceHigh = std::max(highAceHigh, aceHigh);
        const int cardSuit = CardTable::GetCardSuit(k);
        oneSuit = oneSuit && (suit < 0 || suit == cardSuit);
        suit = cardSuit;
    }
    // A joker adds nothing to the suit and value tallies, so without this early answer a joker
    // with four hearts would pass as one suit.
    if (hasJoker) {
        return size <= 2;
    }
    if (oneSuit || distinct == 1) {
        return true;
    }
    // Covers full houses and two pairs with their subsets: 5-5-5-9-9 passes, 5-5-5-5-9 does not.
    if (distinct == 2 && *std::max_element(perValue.begin(), perValue.end()) <= 3) {
        return true;
    }
    // Values without repeats must fit a run of five, with 1 tried both low and as 14: 1, 10, 11,
    // 12, 13 spans 12 the first way but 4 the second.
    return distinct == size && (high - low <= 4 || highAceHigh - lowAceHigh <= 4);
}

// Touching groups of one to five cards worth judging, grown one neighbour at a time.
std::vector<std::uint64_t> TouchingGroups(const CellMap& map) {
    std::vector<std::uint64_t> all;
    std::vector<std::uint64_t> level;
    for (std::uint64_t rest = map.occupied; rest != 0; rest &= rest - 1) {
        level.push_back(rest & -rest);
    }
    for (int size = 1; !level.empty(); ++size) {
        all.insert(all.end(), level.begin(), level.end());
        if (size == kMaxSet) {
            break;
        }
        std::vector<std::uint64_t> next;
        for (std::uint64_t set : level) {
            std::uint64_t frontier = 0;
            for (std::uint64_t rest = set; rest != 0; rest &= rest - 1) {
                frontier |= map.neighbours[__builtin_ctzll(rest)];
            }
            for (frontier &= ~set; frontier != 0; frontier &= frontier - 1) {
                const std::uint64_t grown = set | (frontier & -frontier);
                if (CouldGrowIntoAHand(map, grown)) {
                    next.push_back(grown);
                }
            }
        }
        // A group is reached by several orders of adding its cards, A then B or B then A; copies
        // left in would multiply with each level.
        std::sort(next.begin(), next.end());
        next.erase(std::unique(next.begin(), next.end()), next.end());
        level = std::move(next);
    }
    return all;
}

// Four cards in a square touch four times, which lets a fifth card anywhere join them.
void AddSquaresWithAFifthCard(const CellMap& map, std::vector<std::uint64_t>& sets) {
    for (int c = 1; c < map.columns; ++c) {
        for (int r = 1; r < map.rows; ++r) {
            // Cells are numbered down each column, so with 4 rows and c = r = 1 the square is bits
            // 0, 1, 4 and 5. Stopping r one short of the last row keeps 3ULL << corner from
            // running into the next column.
            const int corner = (c - 1) * map.rows + (r - 1);
            const std::uint64_t square = (3ULL << corner) | (3ULL << (corner + map.rows));
            if ((square & map.occupied) != square || !CouldGrowIntoAHand(map, square)) {
                continue;
            }
            for (std::uint64_t rest = map.occupied & ~square; rest != 0; rest &= rest - 1) {
                const std::uint64_t five = square | (rest & -rest);
                if (CouldGrowIntoAHand(map, five)) {
                    sets.push_back(five);
                }
            }
        }
    }
}

// A joker on the bottom row may take any card of the board with it.
void AddBottomJokerPairs(const CellMap& map, std::vector<std::uint64_t>& sets) {
    for (int c = 1; c <= map.columns; ++c) {
        const int bottom = (c - 1) * map.rows + (map.rows - 1);
        if (!IsJoker(map.card[bottom]) || (map.occupied >> bottom & 1) == 0) {
            continue;
        }
        for (std::uint64_t rest = map.occupied & ~(1ULL << bottom); rest != 0; rest &= rest - 1) {
            sets.push_back((1ULL << bottom) | (rest & -rest));
        }
    }
}

}  // namespace

std::vector<Judgement> FindEveryPlay(const Board& board) {
    const CellMap map = MapCells(board);
    std::vector<std::uint64_t> sets = TouchingGroups(map);
    AddSquaresWithAFifthCard(map, sets);
    AddBottomJokerPairs(map, sets);
    std::sort(sets.begin(), sets.end());
    sets.erase(std::unique(sets.begin(), sets.end()), sets.end());

    std::vector<Judgement> plays;
    for (std::uint64_t set : sets) {
        // Clearing the only bit of a one-card set leaves 0; a lone joker still goes on to Judge.
        const bool lonePlainCard =
            (set & (set - 1)) == 0 && !IsJoker(map.card[__builtin_ctzll(set)]);
        if (lonePlainCard) {
            continue;
        }
        std::array<CardId, kMaxSet> cards{};
        int size = 0;
        for (std::uint64_t rest = set; rest != 0; rest &= rest - 1) {
            cards[size++] = map.card[__builtin_ctzll(rest)];
        }
        const Judgement judgement = Judge(board, {cards.data(), static_cast<std::size_t>(size)});
        if (judgement.accepted()) {
            plays.push_back(judgement);
        }
    }
    return plays;
}

// These bits stand for cards, not cells as in the sets above, so where a card lies makes no
// difference. Empty cells must be skipped, as CardBit has bits only for cards.
std::uint64_t CardsOnBoard(const Board& board) {
    std::uint64_t cards = 0;
    for (int c = 1; c <= board.gblColsLeft; ++c) {
        for (int r = 1; r <= board.gblNumRows; ++r) {
            if (const CardId k = board.BoardGrid[c][r]; k != kNoCard) {
                cards |= CardBit(k);
            }
        }
    }
    return cards;
}

}  // namespace zandrel

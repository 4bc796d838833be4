#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"
#include "rules/judge.h"

namespace zandrel {

// Every set of one to five cards that the touch rule and the judge accept on this
// board, with the judgement that accepted it, ready for ApplyPlay: touching
// groups, a two-by-two block with a fifth card anywhere, a joker on the bottom row
// with any card, a lone joker. Which sets are worth trying is worked out here;
// whether a set is a play is always the rules' own answer.
std::vector<Judgement> FindEveryPlay(const Board& board);

// The bit of the card set that stands for card k: the plain cards 1..52 first,
// then the four jokers.
constexpr std::uint64_t CardBit(CardId k) {
    return k <= kPlainCards ? 1ULL << (k - 1) : 1ULL << (kPlainCards + k - kFirstDealtJoker);
}

// The cards on the board as a set of CardBit bits. A deal's board follows from
// its cards alone: columns keep their order, cards drop and emptied columns close.
std::uint64_t CardsOnBoard(const Board& board);

}  // namespace zandrel

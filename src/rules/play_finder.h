#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"

namespace zandrel {

// One set of cards the rules accept on a board, as the game's own judge saw it.
struct FoundPlay {
    std::array<CardId, Board::kSlots> cards{};
    int size = 0;
    std::optional<HandKind> kind;  // none for a joker play
    int points = 0;
};

// Every set of one to five cards that the touch rule and the judge accept on this
// board: touching groups, a two-by-two block with a fifth card anywhere, a joker on
// the bottom row with any card, a lone joker. Which sets are worth trying is
// worked out here; whether a set is a play is always the rules' own answer.
std::vector<FoundPlay> FindEveryPlay(const Board& board);

// Makes a play as the game does: marks its cards, lets the rules judge and record
// it, takes the cards off and closes emptied columns. False, and nothing changed
// but the marks, when the rules refuse it.
bool MakePlay(Board& board, GameTally& tally, const FoundPlay& play);

// The bit of the card set that stands for card k: the plain cards 1..52 first,
// then the four jokers.
constexpr std::uint64_t CardBit(CardId k) {
    return k <= kPlainCards ? 1ULL << (k - 1) : 1ULL << (kPlainCards + k - kFirstDealtJoker);
}

// The cards on the board as a set of CardBit bits. A deal's board follows from
// its cards alone: columns keep their order, cards drop and emptied columns close.
std::uint64_t CardsOnBoard(const Board& board);

}  // namespace zandrel

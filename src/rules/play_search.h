#pragma once

#include "board/board.h"

namespace zandrel {

// The searches for plays left on the board. Each answers only yes or no, never
// which cards; none changes the board. They walk from card to touching card as
// the cards lie rather than trying every marked set.

// The cells beside a card, 0 beyond the board's edge (or for card 0). A card's
// four neighbours are always visited above, below, left, right.
CardId CardAbove(const Board& board, CardId k);
CardId CardBelow(const Board& board, CardId k);
CardId CardLeft(const Board& board, CardId k);
CardId CardRight(const Board& board, CardId k);

bool JokerOnBoard(const Board& board);
bool FindPair(const Board& board);
bool FindTwoPairs(const Board& board);
bool FindFlush(const Board& board);
bool FindStraight(const Board& board);
bool FindHighStraight(const Board& board);

// The end-of-game question: is any play left? The searches run in the order the
// game asks them and stop at the first yes.
bool AnyPlayLeft(const Board& board);

}  // namespace zandrel

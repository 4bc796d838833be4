#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "board/board.h"

namespace zandrel::testing {

// One card written the way people write it: "9H", "TS" or "10S", "AC", "KD"; "X"
// is a joker (110, 111... in the order the jokers are written).
CardId CardFromText(std::string_view text);

// A board from rows of cards, for example
//     "KC 7H"
//     ".  KD"
//     ".  7S"
// The last line is the bottom row, the lines above it the rows above; "." is an
// empty cell. Columns count from the left; the widest line sets the standing
// columns. Every per-card field, count and the deal order agree with the grid, as
// they would after a deal and some plays.
Board BoardFromText(std::string_view rows);

// Marks the cards into Selection slots 0, 1, ... as clicks would.
void MarkCards(Board& board, std::initializer_list<CardId> cards);

// The card at (column, row) of a text board, counted like the grid.
CardId CardAt(const Board& board, int column, int row);

// The grid back as text, one line per row 1..7, for failure messages.
std::string BoardToText(const Board& board);

}  // namespace zandrel::testing

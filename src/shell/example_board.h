#pragma once

#include <array>

#include "board/board.h"

namespace zandrel {

// The board of the quick start's example picture: a whole deal of 56 cards laid out
// as the game lays them, in which the ten of hearts and the ten of clubs stand side
// by side on the bottom row and are marked, ready to be played as a pair. Rows stand
// `rowOffset` pixels apart, and the cells are centred in a picture `width` x
// `height` pixels.
Board ExampleBoard(int width, int height, int rowOffset);

// The two marked tens, left one first.
std::array<CardId, 2> ExampleTens();

}  // namespace zandrel

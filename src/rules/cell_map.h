#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"

namespace zandrel {

// The board's cards as bits, for searches over sets of touching cards: column c,
// row r is bit (c - 1) * rows + (r - 1).
struct CellMap {
    std::array<CardId, 64> card{};
    // The occupied cells beside each cell, left, right, above and below.
    std::array<std::uint64_t, 64> neighbours{};
    std::uint64_t occupied = 0;
    int rows = 0;
    int columns = 0;
};

CellMap MapCells(const Board& board);

}  // namespace zandrel

/*
 * Turns the board grid into 64-bit sets in two passes: the first records the cards and the
 * occupied cells, the second works out which occupied cells lie beside each cell.
 */
#include "rules/cell_map.h"

namespace zandrel {

CellMap MapCells(const Board& board) {
    CellMap map;
    map.rows = board.gblNumRows;
    map.columns = board.gblColsLeft;
    // With 7 rows, column 2, row 3 is bit 9; rows times columns must not pass 64.
    auto bit = [&](int c, int r) { return (c - 1) * map.rows + (r - 1); };
    for (int c = 1; c <= map.columns; ++c) {
        for (int r = 1; r <= map.rows; ++r) {
            if (const CardId k = board.BoardGrid[c][r]; k != kNoCard) {
                map.card[bit(c, r)] = k;
                map.occupied |= 1ULL << bit(c, r);
            }
        }
    }
    for (int c = 1; c <= map.columns; ++c) {
        for (int r = 1; r <= map.rows; ++r) {
            std::uint64_t around = 0;
            if (c > 1) {
                around |= 1ULL << bit(c - 1, r);
            }
            if (c < map.columns) {
                around |= 1ULL << bit(c + 1, r);
            }
            if (r > 1) {
                around |= 1ULL << bit(c, r - 1);
            }
            if (r < map.rows) {
                around |= 1ULL << bit(c, r + 1);
            }
            // The mask drops empty neighbours, so occupied must be complete before this pass
            // starts.
            map.neighbours[bit(c, r)] = around & map.occupied;
        }
    }
    return map;
}

}  // namespace zandrel

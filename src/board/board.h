#pragma once

#include <array>

#include "board/card_library/card_table.h"
#include "board/deal_number.h"

namespace zandrel {

// The board every rule, drawing and scoring routine reads: which card lies in
// which column and row, how full each column is, which cards are marked, and the
// geometry that turns a cell into pixels. Arrays are indexed from 1 like the
// columns and rows they stand for; index 0 is unused.
struct Board {
    static constexpr int kGridSize = 10;
    static constexpr int kSlots = 5;

    CardTable cards;

    std::array<std::array<CardId, kGridSize + 1>, kGridSize + 1> BoardGrid{};  // [column][row]
    std::array<CardId, 114> gblDeckOrder{};
    std::array<CardId, 114> gblSavedDeckOrder{};
    bool gblSameDeal = false;
    // The number the cards on the board were shuffled from; a same deal keeps it.
    DealNumber dealNumber = 0;

    int gblNumCols = 8;
    int gblNumRows = 7;
    int gblColsLeft = 0;
    std::array<int, 9> gblColCount{};
    int gblCardsOnBoard = 0;

    std::array<CardId, kSlots> Selection{};
    int gblSelectedCount = 0;
    std::array<int, 116> gblSelectionSlot{};

    int gblCardWidth = CardTable::kCardWidth;
    int gblCardHeight = CardTable::kCardHeight;
    int gblRowOffset = 50;
    int gblBoardLeft = 0;
    int gblBoardTop = 0;
    int gblClientWidth = 0;
    int gblClientHeight = 0;

    bool gblGameInProgress = false;

    int CellX(int column) const { return gblBoardLeft + column * gblCardWidth; }
    int CellY(int row) const { return gblBoardTop + row * gblRowOffset; }
};

}  // namespace zandrel

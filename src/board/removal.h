#pragma once

#include <functional>
#include <vector>

#include "board/board.h"

namespace zandrel {

// How the window shows one card leaving its column.
enum class RemovalScreenCase {
    ColumnEmptied,  // the column's last card: its rectangle is erased, no sound
    BottomCard,     // the uncovered card: the column drops, the new bottom card is drawn whole
    UpperCard,      // a covered card: only the cards above it drop
};

// One card taken off the board, as the window needs it to animate the step.
struct CardRemoval {
    CardId card = kNoCard;
    int column = 0;  // where the card stood
    int row = 0;
    int x = 0;
    int y = 0;
    RemovalScreenCase screenCase = RemovalScreenCase::UpperCard;
    CardId newBottomCard = kNoCard;  // BottomCard only: now uncovered
    int newTopRow = 0;               // the column's top card after the drop (none when emptied)
};

// Takes marked card k off the board: unmarks it, drops the cards above it one row,
// parks it off the window. Cards below it do not move.
CardRemoval RemoveOneCard(Board& board, CardId k);

// Every marked card, Selection slots 0..4 in order. The window may animate each
// step as it is reported.
std::vector<CardRemoval> RemoveMarkedCards(
    Board& board, const std::function<void(const CardRemoval&)>& afterEach = {});

// An emptied column closing up: columns column + 1 .. lastMovedColumn each slide
// one place to the left, nearest first.
struct ColumnClosing {
    int column = 0;
    int lastMovedColumn = 0;
};

// Whether closing up will move a column (an empty column with a standing one to
// its right): then the window plays the sound of a column going, once a call.
bool ColumnGoneSoundDue(const Board& board);

// Closes every empty standing column; the board stays anchored on the left. The
// callback runs before each closing reaches the model, while the columns still
// stand where they were, so the window can slide them first.
std::vector<ColumnClosing> CloseEmptyColumns(
    Board& board, const std::function<void(const ColumnClosing&)>& beforeEach = {});

// After a play: for columns 1..gblNumCols, whenever a column's count is 0, close
// the empty columns up. Counts beyond the standing columns may be stale, so this
// may call CloseEmptyColumns when nothing is left to close.
// atEachCall runs as each of those calls begins (where the window sounds a column
// going), beforeEach before each closing as in CloseEmptyColumns.
std::vector<ColumnClosing> CloseColumnsAfterPlay(
    Board& board, const std::function<void()>& atEachCall = {},
    const std::function<void(const ColumnClosing&)>& beforeEach = {});

}  // namespace zandrel

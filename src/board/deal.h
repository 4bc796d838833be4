#pragma once

#include "board/board.h"
#include "common/random_source.h"

namespace zandrel {

// The model side of a deal, in the order the deal runs it. The main window calls
// these between its sounds, waits and repaints; the simulator and the tests run
// them straight through with DealWholeBoard.

// Empty selection, fresh counts, a game in progress.
void ResetBoardForDeal(Board& board);

// Every card unmarked and parked off the window; the deck numbered 1..56.
void PrepareDeck(Board& board);

// Ten passes of swaps, then the jokers renumbered 110..113 in deal order.
void ShuffleDeck(Board& board, RandomSource& random);

// The shuffle of deal `number`, which the board then keeps as its number.
void ShuffleNumberedDeck(Board& board, DealNumber number);

// The previous deal's order again, jokers and all.
void ReplaySavedDeck(Board& board);

// Centres the 8 columns across the window and the column stack between the
// toolbar strip and the hand panels. Heights are the controls' in pixels.
void CenterBoard(Board& board, int titleHeight, int statusBarHeight, int handPanelHeight);

struct DealtCard {
    CardId card = kNoCard;
    int column = 0;
    int row = 0;
    int x = 0;
    int y = 0;
    bool pauseAfter = false;  // every fourth card placed, the deal pauses
};

// Places deal position 1..56 into its column and row.
DealtCard PlaceDealtCard(Board& board, int position);

// Keeps this deal's order for a same deal and stands all columns.
void FinishDeal(Board& board);

// A whole deal without a window: a number drawn and shuffled, or the previous
// deal replayed when gblSameDeal is set.
void DealWholeBoard(Board& board, RandomSource& random);

// A whole deal of this number without a window.
void DealNumberedBoard(Board& board, DealNumber number);

}  // namespace zandrel

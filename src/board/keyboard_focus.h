#pragma once

#include "board/board.h"

namespace zandrel {

// One press of an arrow key on the board.
enum class FocusStep { Left, Right, Up, Down };

// The card one step away from `from`, skipping empty cells and columns:
// Up and Down stay in the column and wrap from its top card to its bottom card
// and back; Left and Right go to the nearest column that holds a card, wrapping
// from the last column to the first and back, and land on the card in the same
// row or the one nearest to it. `from` itself when no other card lies that way;
// the first card when `from` is not on the board; 0 on an empty board.
CardId NextFocusCard(const Board& board, CardId from, FocusStep step);

// The card in (column, row), else the one nearest to that row in the column,
// else the same in the nearest column to the right that holds a card, then to
// the left; 0 on an empty board.
CardId CardNearestTo(const Board& board, int column, int row);

// Where the focus starts: the uncovered card of the first column that holds one.
CardId FirstFocusCard(const Board& board);

// Whether card k stands on the board, in the cell its column and row fields name.
bool StandsOnBoard(const Board& board, CardId k);

// The part of card k that the player sees, in window pixels: its whole face when
// nothing covers it, its top strip when a card below covers the rest.
struct CardArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
CardArea VisibleCardArea(const Board& board, CardId k);

// The keyboard's place on the board: which card the focus frame is on and
// whether the frame shows. The frame stays on its card while the card stands on
// the board, wherever drops and closing columns take it; when the card leaves,
// the frame goes to the card nearest to the cell it left.
class KeyboardFocus {
  public:
    CardId card() const { return card_; }
    bool shown() const { return shown_ && card_ != kNoCard; }

    // An arrow key: the first shows the frame on its card (the first card of the
    // board when it has none yet), each later one moves it a step.
    void Step(const Board& board, FocusStep step);
    // A mouse press: the frame goes away; on a card, the focus moves to it, so
    // the next arrow key shows the frame where the player last clicked.
    void Hide(const Board& board, CardId pressedCard = kNoCard);
    // After the board changed: keeps to the card, or to the nearest card.
    void Follow(const Board& board);
    // A new deal: nothing focused, the frame hidden.
    void Reset();

  private:
    void Place(const Board& board, CardId k);

    CardId card_ = kNoCard;
    int column_ = 0;
    int row_ = 0;
    bool shown_ = false;
};

}  // namespace zandrel

#pragma once

#include <array>
#include <optional>
#include <span>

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

// Takes card k off the board: takes its mark off if it has one, drops the cards
// above it one row, parks it off the window. Cards below it do not move.
CardRemoval RemoveOneCard(Board& board, CardId k);

// An emptied column closing up: columns column + 1 .. lastMovedColumn each slide
// one place to the left, nearest first.
struct ColumnClosing {
    int column = 0;
    int lastMovedColumn = 0;
    // The sound of a column going comes before this closing: the first of a sweep
    // that began with an empty column beside a standing one.
    bool columnGoneSound = false;
};

// Whether a sweep of the empty columns will move a column (an empty column with
// a standing one to its right).
bool ColumnGoneSoundDue(const Board& board);

// Closes the empty standing column `column`: the columns right of it slide one
// place left; the board stays anchored on the left.
void CloseColumn(Board& board, int column);

// One move of an accepted play on the board.
struct BoardMove {
    enum class Kind { CardLeaves, ColumnCloses };
    Kind kind = Kind::CardLeaves;
    // CardLeaves: the card, and all the rest once the move is made.
    CardRemoval removal;
    ColumnClosing closing;  // ColumnCloses
};

// What an accepted play does to the board, one move at a time: the played cards
// leave in the order given (RemoveMarkedCards), then, as in TidyBoardAfterPlay,
// for columns 1..gblNumCols, whenever a column's count is 0, a sweep closes every
// empty standing column (CloseEmptyColumns). Counts beyond the standing columns
// may be stale, so a sweep may find nothing to close.
class BoardClearing {
  public:
    static constexpr int kMaxClosings = Board::kGridSize;

    BoardClearing(Board& board, std::span<const CardId> cards);

    // The next move, not made yet, so that a window can show a closing before the
    // columns move and a removal after the card has gone; none once the board is
    // settled. Asking again before Make answers the same.
    std::optional<BoardMove> Next();
    // Makes the move Next answered; a removal is filled in as it was made.
    void Make(BoardMove& move);

  private:
    Board& board_;
    std::array<CardId, Board::kSlots> cards_{};
    int cardCount_ = 0;
    int nextCard_ = 0;
    int sweepColumn_ = 1;  // the column whose empty count starts the next sweep
    bool inSweep_ = false;
    bool soundDue_ = false;  // for the sweep's first closing
    int emptyColumn_ = 1;    // where the sweep looks for its next empty column
};

}  // namespace zandrel

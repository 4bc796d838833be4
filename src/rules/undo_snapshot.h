#pragma once

#include <array>
#include <cstdint>

#include "board/board.h"
#include "scoring/game_tally.h"

namespace zandrel {

// The tally as it stood before the last accepted play. The score is kept in 16
// bits: hands alone never come near that limit before the game ends.
struct UndoTally {
    std::int16_t score = 0;
    bool gblScoreNeededReached = false;
    std::int16_t gblHandsPlayed = 0;
    std::int16_t gblCardsOnBoard = 0;
    std::array<std::int16_t, kHandKinds> gblHandCount{};  // by HandKind
};

// One level of undo: the tally half and the board half of the same play. Cards
// are stored by number 1..56, the jokers 110..113 as 53..56.
struct UndoSnapshot {
    UndoTally tally;
    std::array<std::array<std::int16_t, Board::kGridSize + 1>, Board::kGridSize + 1> gblUndoGrid{};
    std::array<std::int16_t, kDeckSize + 1> gblUndoX{};
    std::array<std::int16_t, kDeckSize + 1> gblUndoY{};
};

// The number a card is kept under in the snapshot, and back.
constexpr std::int16_t UndoNumberOf(CardId k) {
    return k >= kFirstDealtJoker && k <= kLastDealtJoker
               ? static_cast<std::int16_t>(k - kFirstDealtJoker + kPlainCards + 1)
               : k;
}
constexpr CardId CardIdOfUndoNumber(std::int16_t s) {
    return s > kPlainCards && s <= kDeckSize
               ? static_cast<CardId>(s - kPlainCards - 1 + kFirstDealtJoker)
               : s;
}

// Set aside as the touch rule passes; kept only if the play is then accepted.
UndoTally SetAsideTally(const GameTally& tally, const Board& board);

// The board half, taken after the play is accepted and before a card leaves.
void SaveUndoBoard(const Board& board, UndoSnapshot& snapshot);

// Puts the snapshot back into the model: every column as it was (closed columns
// open again), the cards' places, columns and rows, blocked flags, no marks, and
// the tally. The clock is not given back. With all 56 cards still down nothing has
// been played since the deal, and nothing happens: the answer is false.
bool RestoreUndo(const UndoSnapshot& snapshot, Board& board, GameTally& tally);

}  // namespace zandrel

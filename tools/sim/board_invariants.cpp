/*
 * Checks a board and its tally after a handled play and words the first mismatch, or returns an
 * empty string when none is found. FindViolation walks the grid column by column, passes each card
 * it meets to CardFieldsViolation, and then holds its own totals against the stored counters, so
 * the grid is the reference for the rest. CompareForUndo compares two states directly and then
 * runs FindViolation on the restored one. Nothing here changes a board, and the early tests guard
 * the later ones, so their order matters.
 */
#include "board_invariants.h"

#include <array>
#include <sstream>

#include "scoring/hand_kind.h"

namespace zandrel::sim {

namespace {

std::string Cell(int column, int row) {
    return "column " + std::to_string(column) + " row " + std::to_string(row);
}

// Expects k to be a known card id found at grid cell (c, r). The chain stops at the first
// mismatch, and an untouched stream yields the empty string that means no fault.
std::string CardFieldsViolation(const Board& board, CardId k, int c, int r) {
    std::ostringstream out;
    const CardTable& cards = board.cards;
    if (cards.GetUser3(k) != c || cards.GetUser4(k) != r) {
        out << "card " << k << " at " << Cell(c, r) << " has column/row fields "
            << cards.GetUser3(k) << "/" << cards.GetUser4(k);
    } else if (cards.GetCardX(k) != board.CellX(c) || cards.GetCardY(k) != board.CellY(r)) {
        out << "card " << k << " at " << Cell(c, r) << " stands at " << cards.GetCardX(k) << ","
            << cards.GetCardY(k) << " instead of " << board.CellX(c) << "," << board.CellY(r);
    } else if (cards.GetUser2(k) != 0) {
        out << "card " << k << " still marked after the play";
    } else if (cards.IsBlocked(k) != (r != board.gblNumRows)) {
        // Only the card in the bottom row may be free: with 8 rows, a card in row 8 must be
        // unblocked and one in rows 1 to 7 blocked.
        out << "card " << k << " at " << Cell(c, r) << " has the wrong blocked flag";
    } else if (!cards.IsOnTable(k)) {
        out << "card " << k << " at " << Cell(c, r) << " is not on the table";
    }
    return out.str();
}

}  // namespace

std::string FindViolation(const Board& board, const GameTally& tally) {
    std::array<int, kHighestCardId + 1> seen{};
    int total = 0;
    for (int c = 1; c <= board.gblNumCols; ++c) {
        int inColumn = 0;
        for (int r = 1; r <= board.gblNumRows; ++r) {
            const CardId k = board.BoardGrid[c][r];
            if (k == kNoCard) {
                // Rows run from the top down, so after the first card of a column each lower cell
                // must be filled: a card in row 5 with nothing in row 6 is a hole.
                if (inColumn > 0) {
                    return "hole under a card at " + Cell(c, r);
                }
                continue;
            }
            // The range tests come first so that seen is not indexed out of bounds. The
            // post-increment yields 0 at the first sighting of a card and 1 at the second, which
            // is the duplicate.
            if (k < 0 || k > kHighestCardId || seen[k]++ > 0) {
                return "card " + std::to_string(k) + " twice on the board or unknown";
            }
            if (c > board.gblColsLeft) {
                return "card right of the standing columns at " + Cell(c, r);
            }
            inColumn += 1;
            if (std::string fault = CardFieldsViolation(board, k, c, r); !fault.empty()) {
                return fault;
            }
        }
        if (c <= board.gblColsLeft && inColumn == 0) {
            return "empty standing column " + std::to_string(c);
        }
        if (c <= board.gblColsLeft && board.gblColCount[c] != inColumn) {
            return "column " + std::to_string(c) + " counts " +
                   std::to_string(board.gblColCount[c]) + " but holds " + std::to_string(inColumn);
        }
        total += inColumn;
    }
    if (total != board.gblCardsOnBoard) {
        return "cards on board counted " + std::to_string(board.gblCardsOnBoard) +
               " but the grid holds " + std::to_string(total);
    }
    for (int k = 1; k <= kHighestCardId; ++k) {
        // A card not met in the grid must stand at x 0 or less. The loop runs over the whole id
        // range, so ids that were never dealt are held to this too.
        if (seen[k] == 0 && board.cards.GetCardX(static_cast<CardId>(k)) > 0) {
            return "card " + std::to_string(k) + " is off the grid but not parked";
        }
    }
    if (board.gblSelectedCount != 0 || board.Selection != std::array<CardId, Board::kSlots>{}) {
        return "marks left after the play";
    }
    int hands = 0;
    long long points = 0;
    for (int kind = 0; kind < kHandKinds; ++kind) {
        hands += tally.gblHandCount[kind];
        // Widened before multiplying, so the sum cannot be cut to int size and match a wrong score
        // by chance.
        points += static_cast<long long>(tally.gblHandCount[kind]) *
                  InfoOf(static_cast<HandKind>(kind)).points;
    }
    if (hands != tally.gblHandsPlayed) {
        return "hands played " + std::to_string(tally.gblHandsPlayed) + " but the counts add to " +
               std::to_string(hands);
    }
    if (points != tally.gblGameScore) {
        return "score " + std::to_string(tally.gblGameScore) + " but the hands are worth " +
               std::to_string(points);
    }
    return {};
}

std::string CompareForUndo(const Board& expected, const GameTally& expectedTally,
                           const Board& actual, const GameTally& actualTally) {
    if (actual.BoardGrid != expected.BoardGrid) {
        return "undo did not give the grid back";
    }
    if (actual.gblColsLeft != expected.gblColsLeft) {
        return "undo gave back " + std::to_string(actual.gblColsLeft) + " standing columns, not " +
               std::to_string(expected.gblColsLeft);
    }
    if (actual.gblCardsOnBoard != expected.gblCardsOnBoard) {
        return "undo did not give back the cards on board";
    }
    // Counts are compared for standing columns only; a leftover count further right does not
    // matter.
    for (int c = 1; c <= expected.gblColsLeft; ++c) {
        if (actual.gblColCount[c] != expected.gblColCount[c]) {
            return "undo did not give back the count of column " + std::to_string(c);
        }
    }
    if (actualTally.gblGameScore != expectedTally.gblGameScore ||
        actualTally.gblHandCount != expectedTally.gblHandCount ||
        actualTally.gblHandsPlayed != expectedTally.gblHandsPlayed ||
        actualTally.gblScoreNeededReached != expectedTally.gblScoreNeededReached) {
        return "undo did not give the tally back";
    }
    // Card fields, positions and marks were not compared above. The grid is known to match by now,
    // so checking them against it is enough.
    return FindViolation(actual, actualTally);
}

}  // namespace zandrel::sim

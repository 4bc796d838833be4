/*
 * Adds up, over the marked cards, how many marked cards lie beside each, and holds the sum in
 * gblPlayValid against what a chain of that many cards would give. A joker can settle the answer
 * early. A refused play gets its result code, sound and failure count before AfterPlayEvaluation
 * runs on it.
 */
#include "rules/touch_rule.h"

#include "rules/after_play.h"

namespace zandrel {

namespace {

// How many marked cards lie in the cells beside (col, row) that are on the board.
int MarkedNeighbours(const Board& board, int col, int row) {
    int touching = 0;
    auto count = [&](int c, int r) {
        const CardId cell = board.BoardGrid[c][r];
        // Unused slots of Selection hold kNoCard too, so an empty cell would match them and count
        // as touching.
        if (cell == kNoCard) {
            return;
        }
        for (CardId marked : board.Selection) {
            if (cell == marked) {
                touching += 1;
            }
        }
    };
    if (col - 1 > 0) {
        count(col - 1, row);
    }
    if (col + 1 <= board.gblColsLeft) {
        count(col + 1, row);
    }
    if (row - 1 > 0) {
        count(col, row - 1);
    }
    if (row + 1 <= board.gblNumRows) {
        count(col, row + 1);
    }
    return touching;
}

}  // namespace

void CheckMarkedCardsTouch(const Board& board, PlayState& play, GameTally& tally,
                           const RulesContext& context) {
    play.gblPlayValid = 0;
    int marked = 0;
    bool jokerMarked = false;
    for (CardId card : board.Selection) {
        if (card == kNoCard) {
            continue;
        }
        marked += 1;
        const int row = board.cards.GetUser4(card);
        if (IsJokerNumber(card)) {
            jokerMarked = true;
            if (row == board.gblNumRows) {
                play.gblPlayValid = 1;
                return;
            }
        }
        play.gblPlayValid += MarkedNeighbours(board, board.cards.GetUser3(card), row);
    }
    if (marked == 1 && jokerMarked) {
        play.gblPlayValid = 1;
        return;
    }
    // A pair is counted from both of its cards. Three in a row give 1 + 2 + 1 = 4, just the 2 * (3
    // - 1) required.
    if (play.gblPlayValid >= 2 * (marked - 1)) {
        return;
    }
    play.gblPlayValid = 0;
    play.gblPlayResult = PlayResult::kNotTouching;
    context.PlaySound("Error.wav");
    context.CountFailedPlay();
    AfterPlayEvaluation(play, tally, context);
}

}  // namespace zandrel

/*
 * Lays out a new game in the Board's own arrays, without drawing anything. A deal resets the
 * board, numbers the deck, shuffles it or replays the saved order, places positions 1 to 56 and
 * then saves the order it used. gblDeckOrder carries the cards from step to step, and gblSameDeal
 * chooses between shuffle and replay. Callers that run the steps one by one need the same order,
 * with gblCardsOnBoard zeroed before the first card is placed.
 */
#include "board/deal.h"

#include <utility>

#include "common/rounding.h"

namespace zandrel {

void ResetBoardForDeal(Board& board) {
    board.Selection.fill(kNoCard);
    board.gblGameInProgress = true;
    board.gblNumCols = 8;
    board.gblNumRows = 7;
    board.gblColCount.fill(0);
    for (auto& column : board.BoardGrid) {
        column.fill(kNoCard);
    }
}

void PrepareDeck(Board& board) {
    board.cards.SetDefaultValues();
    board.cards.SetOffSet(board.gblRowOffset);
    board.gblSelectedCount = 0;
    // A shuffle permutes whatever order it finds, so restarting from 1..56 keeps the earlier deal
    // out of the result and turns renumbered jokers back into 53..56.
    for (int i = 1; i <= kDeckSize; ++i) {
        board.gblDeckOrder[i] = static_cast<CardId>(i);
        board.cards.DealCard(static_cast<CardId>(i), CardTable::kOffBoard, 0);
    }
}

void ShuffleDeck(Board& board, RandomSource& random) {
    random.Randomize();
    for (int pass = 0; pass < 10; ++pass) {
        for (int j = 1; j <= kDeckSize; ++j) {
            // With Rnd from 0 up to but not including 1, this gives 1 to 56; 0.5 gives 29.
            const int r = static_cast<int>(random.Rnd() * kDeckSize) + 1;
            std::swap(board.gblDeckOrder[j], board.gblDeckOrder[r]);
        }
    }
    CardId nextJoker = kFirstDealtJoker;
    for (int i = 1; i <= kDeckSize; ++i) {
        if (board.gblDeckOrder[i] > kPlainCards) {
            board.gblDeckOrder[i] = nextJoker++;
        }
    }
}

void ShuffleNumberedDeck(Board& board, DealNumber number) {
    DealNumberRandom random(number);
    ShuffleDeck(board, random);
    board.dealNumber = number;
}

void ReplaySavedDeck(Board& board) {
    // Clearing the flag makes this a one-time replay. The saved order already holds the jokers'
    // dealt numbers, so nothing is renumbered.
    board.gblSameDeal = false;
    for (int i = 1; i <= kDeckSize; ++i) {
        board.gblDeckOrder[i] = board.gblSavedDeckOrder[i];
    }
}

void CenterBoard(Board& board, int titleHeight, int statusBarHeight, int handPanelHeight) {
    // One card width comes off the centred margin, as columns count from 1: a client 800 wide with
    // 71-pixel cards gives (800 - 568) / 2 - 71 = 45.
    board.gblBoardLeft = static_cast<int>(RoundHalfEven(
        (board.gblClientWidth - board.gblNumCols * board.gblCardWidth) / 2.0 - board.gblCardWidth));
    const double stackHeight = (board.gblNumRows - 1) * board.gblRowOffset + board.gblCardHeight;
    board.gblBoardTop =
        static_cast<int>(RoundHalfEven((titleHeight + (board.gblClientHeight - statusBarHeight) -
                                        1.5 * handPanelHeight - stackHeight) /
                                           2.0 -
                                       board.gblRowOffset));
}

DealtCard PlaceDealtCard(Board& board, int position) {
    DealtCard dealt;
    // Positions run down a column before moving right: with 7 rows, position 7 is column 1, row 7,
    // and position 8 is column 2, row 1.
    dealt.column = (position - 1) / board.gblNumRows + 1;
    dealt.row = (position - 1) % board.gblNumRows + 1;
    dealt.x = board.CellX(dealt.column);
    dealt.y = board.CellY(dealt.row);
    const CardId k = board.gblDeckOrder[position];
    dealt.card = k;
    if (k != kNoCard) {
        board.gblCardsOnBoard += 1;
        board.gblColCount[dealt.column] += 1;
        board.cards.ReturnDrag(k, dealt.x, dealt.y);
        dealt.pauseAfter = board.gblCardsOnBoard % 4 == 0;
    }
    board.BoardGrid[dealt.column][dealt.row] = k;
    board.cards.SetUser3(k, dealt.column);
    board.cards.SetUser4(k, dealt.row);
    board.cards.AdjustCardBlocked(k, true);
    if (dealt.row == board.gblNumRows) {
        board.cards.AdjustCardBlocked(k, false);
    }
    return dealt;
}

void FinishDeal(Board& board) {
    for (int i = 1; i <= kDeckSize; ++i) {
        board.gblSavedDeckOrder[i] = board.gblDeckOrder[i];
    }
    board.gblColsLeft = board.gblNumCols;
}

namespace {

// Deals `number`, or replays the previous deal when gblSameDeal is set.
void LayDeal(Board& board, DealNumber number) {
    ResetBoardForDeal(board);
    PrepareDeck(board);
    if (board.gblSameDeal) {
        ReplaySavedDeck(board);
    } else {
        ShuffleNumberedDeck(board, number);
    }
    board.gblCardsOnBoard = 0;
    for (int position = 1; position <= board.gblNumCols * board.gblNumRows; ++position) {
        PlaceDealtCard(board, position);
    }
    FinishDeal(board);
}

}  // namespace

void DealWholeBoard(Board& board, RandomSource& random) {
    LayDeal(board, board.gblSameDeal ? board.dealNumber : DrawDealNumber(random));
}

void DealNumberedBoard(Board& board, DealNumber number) {
    // Left set, the flag would make LayDeal replay the saved order and ignore the number.
    board.gblSameDeal = false;
    LayDeal(board, number);
}

}  // namespace zandrel

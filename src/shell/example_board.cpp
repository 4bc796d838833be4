/*
 * Builds a fixed, fully dealt board for a picture. The columns written as text become a deck
 * order, which then goes through the usual dealing functions, and two tens are marked at the end.
 */
#include "shell/example_board.h"

#include <algorithm>
#include <string_view>

#include "board/deal.h"
#include "board/selection.h"

namespace zandrel {

namespace {

// Each column top to bottom, as a player would read the board. "X" is a joker.
constexpr std::array<std::string_view, 8> kColumns{
    "7S QD 2C 9H X  4D KC", "3H 8C JS 5D AC QH 6S", "KH 2S 9D X  6C JH 4C", "5H AD 8S QC 3D 7C TH",
    "JD 4S KS 7D 2H 9C TC", "6D X  QS AH 8D 3C 5S", "9S 2D 7H 4H JC KD AS", "8H TS 6H X  3S TD 5C",
};

// The place in each string gives the value and the suit, so "TH" is 9 + 1 = 10 and suit 2. The
// order of kSuits must therefore match the values of Suit, and the text must be a valid card.
CardId PlainCard(std::string_view text) {
    constexpr std::string_view kRanks = "A23456789TJQK";
    constexpr std::string_view kSuits = "CDHS";
    const int value = static_cast<int>(kRanks.find(text[0])) + 1;
    const auto suit = static_cast<Suit>(kSuits.find(text[1]));
    return PlainCardId(value, suit);
}

// The deal order that lays kColumns out: position p goes to column (p - 1) / 7 + 1.
void LayDeckOrder(Board& board) {
    CardId nextJoker = kFirstDealtJoker;
    int position = 1;
    for (const std::string_view column : kColumns) {
        std::size_t at = 0;
        while (at < column.size()) {
            // The last card of a column has no blank after it, so the search result is cut to the
            // column's length.
            const std::size_t end = std::min(column.find(' ', at), column.size());
            const std::string_view card = column.substr(at, end - at);
            // Positions start at 1, and each "X" takes the next joker id.
            board.gblDeckOrder[position++] = card == "X" ? nextJoker++ : PlainCard(card);
            at = column.find_first_not_of(' ', end);
        }
    }
}

}  // namespace

std::array<CardId, 2> ExampleTens() {
    return {PlainCardId(10, Suit::Hearts), PlainCardId(10, Suit::Clubs)};
}

Board ExampleBoard(int width, int height, int rowOffset) {
    Board board;
    board.gblRowOffset = rowOffset;
    ResetBoardForDeal(board);
    PrepareDeck(board);
    LayDeckOrder(board);
    const int stackHeight = (board.gblNumRows - 1) * board.gblRowOffset + board.gblCardHeight;
    // The block of cards is centred, then the origin moves one card width left and one row offset
    // up, since columns and rows count from 1.
    board.gblBoardLeft = (width - board.gblNumCols * board.gblCardWidth) / 2 - board.gblCardWidth;
    board.gblBoardTop = (height - stackHeight) / 2 - board.gblRowOffset;
    board.gblCardsOnBoard = 0;
    for (int position = 1; position <= board.gblNumCols * board.gblNumRows; ++position) {
        PlaceDealtCard(board, position);
    }
    FinishDeal(board);
    // These tens end columns 4 and 5 of kColumns, so a change to that table must keep them there.
    for (const CardId ten : ExampleTens()) {
        MarkCard(board, ten);
    }
    return board;
}

}  // namespace zandrel

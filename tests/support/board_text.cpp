/*
 * Translates between boards written as text and Board objects, so that a test can set up a
 * position and print one back. BoardFromText first lays the cards on BoardGrid and notes which are
 * used, then walks the finished grid to derive positions, blocked flags, counts and deal order.
 * Unreadable cards are reported as test failures, and work goes on with a fallback value.
 */
#include "support/board_text.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "board/selection.h"

namespace zandrel::testing {

namespace {

// The value is the rank's place in kRanks plus one, so A gives 1, T gives 10 and K gives 13. The
// two-character 10 has to be handled before the length check, which would reject it.
int ValueFromText(std::string_view rank) {
    static constexpr std::string_view kRanks = "A23456789TJQK";
    if (rank == "10") {
        return 10;
    }
    if (rank.size() != 1 || kRanks.find(rank[0]) == std::string_view::npos) {
        ADD_FAILURE() << "unknown rank " << rank;
        return 0;
    }
    return static_cast<int>(kRanks.find(rank[0])) + 1;
}

Suit SuitFromText(char suit) {
    switch (suit) {
        case 'C':
            return Suit::Clubs;
        case 'D':
            return Suit::Diamonds;
        case 'H':
            return Suit::Hearts;
        case 'S':
            return Suit::Spades;
        default:
            ADD_FAILURE() << "unknown suit " << suit;
            return Suit::None;
    }
}

std::vector<std::vector<std::string>> SplitRows(std::string_view rows) {
    std::vector<std::vector<std::string>> lines;
    std::istringstream in{std::string(rows)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> tokens;
        std::string token;
        while (words >> token) {
            tokens.push_back(token);
        }
        // Blank lines are dropped, so a line break before the first row or after the last does not
        // shift the board.
        if (!tokens.empty()) {
            lines.push_back(tokens);
        }
    }
    return lines;
}

std::string CardText(CardId k) {
    if (k == kNoCard) {
        return ".";
    }
    if (IsJoker(k)) {
        return "X";
    }
    static constexpr std::string_view kRanks = "A23456789TJQK";
    static constexpr std::string_view kSuits = "CDHS";
    const CardFace face = FaceOf(k);
    // Values count from 1, hence the minus one, and the letters of kSuits must stay in the numeric
    // order of Suit. A ten comes out as T.
    return {kRanks[face.value - 1], kSuits[static_cast<int>(face.suit)]};
}

}  // namespace

CardId CardFromText(std::string_view text) {
    if (text.size() < 2) {
        ADD_FAILURE() << "unreadable card " << text;
        return kNoCard;
    }
    // The last character is the suit and everything before it the rank, so 10S splits into 10 and
    // S.
    return PlainCardId(ValueFromText(text.substr(0, text.size() - 1)), SuitFromText(text.back()));
}

Board BoardFromText(std::string_view rows) {
    Board board;
    board.gblBoardLeft = 100;
    board.gblBoardTop = 20;
    board.cards.SetDefaultValues();
    board.cards.SetOffSet(board.gblRowOffset);
    board.gblGameInProgress = true;

    const auto lines = SplitRows(rows);
    // Rows are aligned to the bottom: with 7 grid rows, three lines give 7 - 3 + 1 = 5 and fill
    // rows 5, 6 and 7. The text must not have more lines than the grid has rows, or firstRow drops
    // below 1.
    const int firstRow = board.gblNumRows - static_cast<int>(lines.size()) + 1;
    std::vector<bool> used(kHighestCardId + 1, false);
    CardId nextJoker = kFirstDealtJoker;
    board.gblColsLeft = 0;
    for (int line = 0; line < static_cast<int>(lines.size()); ++line) {
        const int row = firstRow + line;
        const int columns = static_cast<int>(lines[line].size());
        board.gblColsLeft = std::max(board.gblColsLeft, columns);
        for (int column = 1; column <= columns; ++column) {
            const std::string& token = lines[line][column - 1];
            if (token == ".") {
                continue;
            }
            const CardId k = token == "X" ? nextJoker++ : CardFromText(token);
            EXPECT_FALSE(used[k]) << "card written twice: " << token;
            used[k] = true;
            board.BoardGrid[column][row] = k;
        }
    }

    int position = 1;
    for (int column = 1; column <= board.gblNumCols; ++column) {
        CardId bottom = kNoCard;
        for (int row = 1; row <= board.gblNumRows; ++row) {
            const CardId k = board.BoardGrid[column][row];
            if (k == kNoCard) {
                continue;
            }
            board.gblDeckOrder[position++] = k;
            board.cards.ReturnDrag(k, board.CellX(column), board.CellY(row));
            board.cards.SetUser3(k, column);
            board.cards.SetUser4(k, row);
            // Each card starts out blocked; after the loop, bottom holds the lowest card of the
            // column, and that one alone is unblocked.
            board.cards.AdjustCardBlocked(k, true);
            board.gblColCount[column] += 1;
            board.gblCardsOnBoard += 1;
            bottom = k;
        }
        board.cards.AdjustCardBlocked(bottom, false);
    }
    // The cards not on this board were played earlier; they stay in the deal order,
    // parked off the window.
    for (int k = 1; k <= kPlainCards; ++k) {
        if (!used[k]) {
            board.gblDeckOrder[position++] = static_cast<CardId>(k);
        }
    }
    // nextJoker already stands past the jokers written on the board: once 110 and 111 are placed,
    // this begins at 112.
    for (CardId k = nextJoker; k <= kLastDealtJoker; ++k) {
        board.gblDeckOrder[position++] = k;
    }
    board.gblSavedDeckOrder = board.gblDeckOrder;
    return board;
}

void MarkCards(Board& board, std::initializer_list<CardId> cards) {
    for (CardId k : cards) {
        MarkCard(board, k);
    }
}

CardId CardAt(const Board& board, int column, int row) {
    return board.BoardGrid[column][row];
}

std::string BoardToText(const Board& board) {
    std::string text;
    for (int row = 1; row <= board.gblNumRows; ++row) {
        for (int column = 1; column <= board.gblNumCols; ++column) {
            text += CardText(board.BoardGrid[column][row]);
            text += column < board.gblNumCols ? "\t" : "\n";
        }
    }
    return text;
}

}  // namespace zandrel::testing

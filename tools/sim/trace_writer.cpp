/*
 * Writes a game as JSON, one object per line: a deal, its plays and an end. Card faces appear only
 * in the deal line, and later lines name cards by id, so a reader has to keep the faces from
 * there.
 */
#include "trace_writer.h"

#include "board/card_library/card_table.h"

namespace zandrel::sim {

// Writes one inner array per column, top row first: [[5,12],[7,9]] has card 5 above card 12 in the
// first column. Empty cells are written too, so a card's place in the arrays gives its cell.
void TraceWriter::Grid(const Board& board) {
    out_ << '[';
    for (int c = 1; c <= board.gblNumCols; ++c) {
        out_ << (c > 1 ? ",[" : "[");
        for (int r = 1; r <= board.gblNumRows; ++r) {
            out_ << (r > 1 ? "," : "") << board.BoardGrid[c][r];
        }
        out_ << ']';
    }
    out_ << ']';
}

void TraceWriter::Deal(int game, std::uint64_t seed, const Board& board) {
    out_ << R"({"t":"deal","game":)" << game << R"(,"seed":)" << seed << R"(,"deal":)"
         << board.dealNumber << R"(,"faces":[)";
    bool first = true;
    auto face = [&](CardId k) {
        out_ << (first ? "[" : ",[") << k << ',' << CardTable::GetCardValue(k) << ','
             << CardTable::GetCardSuit(k) << ']';
        first = false;
    };
    // Plain cards and dealt jokers have separate id ranges; the shared flag keeps the commas right
    // across both loops.
    for (CardId k = 1; k <= kPlainCards; ++k) {
        face(k);
    }
    for (CardId k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        face(k);
    }
    out_ << R"(],"grid":)";
    Grid(board);
    out_ << "}\n";
}

void TraceWriter::Play(int game, const std::vector<CardId>& marked, int code, bool valid,
                       const GameTally& tally, const Board& board) {
    out_ << R"({"t":"play","game":)" << game << R"(,"marked":[)";
    for (std::size_t i = 0; i < marked.size(); ++i) {
        out_ << (i > 0 ? "," : "") << marked[i];
    }
    out_ << R"(],"code":)" << code << R"(,"valid":)" << (valid ? "true" : "false") << R"(,"score":)"
         << tally.gblGameScore << R"(,"cards":)" << board.gblCardsOnBoard << R"(,"grid":)";
    Grid(board);
    out_ << "}\n";
}

void TraceWriter::End(int game, bool won, const GameTally& tally, const Board& board) {
    out_ << R"({"t":"end","game":)" << game << R"(,"won":)" << (won ? "true" : "false")
         << R"(,"score":)" << tally.gblGameScore << R"(,"cards":)" << board.gblCardsOnBoard
         << R"(,"hands":[)";
    // The counts stand in the order of the HandKind values, zeros included.
    for (int kind = 0; kind < kHandKinds; ++kind) {
        out_ << (kind > 0 ? "," : "") << tally.gblHandCount[kind];
    }
    out_ << "]}\n";
}

}  // namespace zandrel::sim

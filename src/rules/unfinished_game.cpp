/*
 * Turns an unfinished game into lines of text and back. Encoding writes a format line, then a line
 * for each field, a key followed by its words, and seals them with a checksum. Decoding checks the
 * format line and the checksum, splits the body into fields, and only then reads the values, each
 * held to a range before it is narrowed into the model. The read helpers return false at the first
 * fault and leave the reason in a shared string, which has to start out empty. A game is returned
 * only when every check has passed.
 */
#include "rules/unfinished_game.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <vector>

namespace zandrel {

namespace {

// A text that does not begin with exactly these bytes, line break included, is refused before
// anything else is looked at.
constexpr std::string_view kFormatLine = "zandrel-unfinished-game 1\n";
// The blank at the end belongs to the key, since decoding takes whatever follows it as the sum.
constexpr std::string_view kChecksumKey = "checksum ";
// Index 0 of both dimensions is saved as well, so a cell's place in the list follows straight from
// its column and row.
constexpr int kGridCells = (Board::kGridSize + 1) * (Board::kGridSize + 1);
// Has to match the number of values WriteBoard puts down for a card, as ReadBoard steps through
// the list by it.
constexpr int kCardFields = 7;
// The limit either way from zero for the geometry and the cards' fields, small enough that the
// casts to int in ReadBoard lose nothing.
constexpr std::int64_t kFarOff = 1'000'000;
// Every field of this version, and no other. A file written before hints were
// counted has no "hints": its game had none counted.
constexpr std::string_view kKeys[] = {
    "player",          "stage",     "fee",    "chosen", "deal",       "shape",
    "geometry",        "columns",   "grid",   "deck",   "saved_deck", "selection",
    "selection_slots", "cards",     "tally",  "hints",  "hands",      "undo_tally",
    "undo_hands",      "undo_grid", "undo_x", "undo_y", "play"};
// Names in the roster are short; anything longer is no name of ours.
constexpr std::size_t kLongestName = 255;

// FNV-1a: enough to tell a torn or edited file from one the game wrote.
std::uint64_t Checksum(std::string_view text) {
    // This start value and the multiplier below must stay as they are, or texts sealed earlier no
    // longer match their sums.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        // A plain char may be signed, and a byte above 127 would then change the high bits too,
        // giving a different sum on another platform.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Fills from the last digit backwards, four bits at a time, so small values keep their leading
// zeros: 10 in two digits gives "0a". Bits beyond the digits asked for are dropped.
std::string Hex(std::uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[value & 15];
        value >>= 4;
    }
    return text;
}

// Builds the text line by line: the key, each value after a single blank, then a line break.
// Reader splits at exactly these, so a second blank would make an extra, empty word.
class Writer {
  public:
    // Each value is widened to 64 bits first, so flags come out as 0 or 1 and 16-bit numbers as
    // digits.
    template <typename... Values>
    void Line(std::string_view key, Values... values) {
        text_ += key;
        ((text_ += ' ', text_ += std::to_string(static_cast<std::int64_t>(values))), ...);
        text_ += '\n';
    }
    // The length is not written: Numbers is told how many to expect, so an array that changes its
    // size makes texts saved before unreadable.
    template <typename Array>
    void List(std::string_view key, const Array& values) {
        text_ += key;
        for (const auto value : values) {
            text_ += ' ';
            text_ += std::to_string(static_cast<std::int64_t>(value));
        }
        text_ += '\n';
    }
    // The value goes in as it is and may hold neither a blank nor a line break; the player's name
    // passes through NameAsHex first.
    void Text(std::string_view key, std::string_view value) {
        text_ += key;
        text_ += ' ';
        text_ += value;
        text_ += '\n';
    }
    // A reference, so that the encoder can put the format line in front and move the finished text
    // out at the end.
    std::string& text() { return text_; }

  private:
    std::string text_;
};

// Two digits a byte keep a name with blanks or line breaks in one word: "Al" becomes 416c.
std::string NameAsHex(const std::string& name) {
    std::string hex;
    for (const char c : name) {
        hex += Hex(static_cast<unsigned char>(c), 2);
    }
    return hex;
}

std::optional<std::string> NameFromHex(std::string_view hex) {
    // A byte takes two digits, so an odd count is refused, and 255 bytes allow at most 510 digits.
    // An empty name is refused too.
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * kLongestName) {
        return std::nullopt;
    }
    std::string name;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars stops at the first character that is no digit and still reports success, as
        // with "4g", so the end it reached is checked as well.
        if (error != std::errc() || end != hex.data() + i + 2) {
            return std::nullopt;
        }
        name += static_cast<char>(value);
    }
    return name;
}

// The fields of a text, each a key and its words, every key once.
class Reader {
  public:
    // Cuts the body into lines and each line at its blanks. The words are views into the body, not
    // copies, so the text being decoded must outlive the Reader. Every line needs its line break,
    // the last one included.
    bool Parse(std::string_view body, std::string& why) {
        while (!body.empty()) {
            const std::size_t end = body.find('\n');
            if (end == std::string_view::npos) {
                why = "a line without its end";
                return false;
            }
            const std::string_view line = body.substr(0, end);
            body.remove_prefix(end + 1);
            std::vector<std::string_view> words;
            // Going on while start equals the line's size gives even an empty line one word, so
            // front() below has something to return. A blank at the end gives an empty word, which
            // Numbers refuses.
            for (std::size_t start = 0; start <= line.size();) {
                const std::size_t blank = std::min(line.find(' ', start), line.size());
                words.push_back(line.substr(start, blank - start));
                start = blank + 1;
            }
            const std::string key(words.front());
            words.erase(words.begin());
            // One unknown key refuses the whole text, so a field added to the encoder has to be
            // added to kKeys too.
            if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
                why = "an unknown field " + key.substr(0, 40);
                return false;
            }
            // emplace leaves the first entry alone when the key is already there, and its false
            // result gives the repeat away.
            if (!fields_.emplace(key, std::move(words)).second) {
                why = "the field " + key + " twice";
                return false;
            }
        }
        return true;
    }

    // The field's words as `count` whole numbers within [lowest, highest].
    bool Numbers(const std::string& key, std::size_t count, std::int64_t lowest,
                 std::int64_t highest, std::vector<std::int64_t>& values, std::string& why) const {
        // `why` is written only on failure. After a false result `values` may hold too few entries
        // or those of an earlier field, so callers index it only after true.
        const auto found = fields_.find(key);
        if (found == fields_.end() || found->second.size() != count) {
            why = "the field " + key + " missing or of the wrong length";
            return false;
        }
        values.clear();
        for (const std::string_view word : found->second) {
            std::int64_t value = 0;
            const auto [end, error] =
                std::from_chars(word.data(), word.data() + word.size(), value);
            // The whole word must be used up, or "12x" would pass as 12. A number too large for 64
            // bits comes back as an error.
            if (error != std::errc() || end != word.data() + word.size() || value < lowest ||
                value > highest) {
                why = "a value out of range in " + key;
                return false;
            }
            values.push_back(value);
        }
        return true;
    }

    // Tells a field that was left out from one that is malformed, which Numbers alone reports
    // alike; ReadTallies needs this for the hints.
    bool Has(const std::string& key) const { return fields_.contains(key); }

    std::optional<std::string_view> Word(const std::string& key) const {
        const auto found = fields_.find(key);
        if (found == fields_.end() || found->second.size() != 1) {
            return std::nullopt;
        }
        return found->second.front();
    }

  private:
    std::map<std::string, std::vector<std::string_view>> fields_;
};

// Plain cards are 1 to 52 and dealt jokers 110 to 113; a number between them is refused in a cell.
bool IsBoardCard(std::int64_t k) {
    return (k >= 1 && k <= kPlainCards) || (k >= kFirstDealtJoker && k <= kLastDealtJoker);
}

// Writes from index 0 as many entries as `values` holds, so the count asked of Numbers has to fit
// the array, and its range the array's element type.
template <typename Array>
void Fill(Array& target, const std::vector<std::int64_t>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        target[i] = static_cast<typename Array::value_type>(values[i]);
    }
}

// Takes the list column by column, the order in which Flatten writes it: with N standing for
// kGridSize + 1, column 2, row 3 is entry 2N + 3. The list must hold kGridCells entries.
template <typename Grid>
void FillGrid(Grid& grid, const std::vector<std::int64_t>& values) {
    for (int column = 0; column <= Board::kGridSize; ++column) {
        for (int row = 0; row <= Board::kGridSize; ++row) {
            grid[column][row] = static_cast<typename Grid::value_type::value_type>(
                values[static_cast<std::size_t>(column * (Board::kGridSize + 1) + row)]);
        }
    }
}

template <typename Grid>
std::vector<std::int64_t> Flatten(const Grid& grid) {
    std::vector<std::int64_t> values;
    for (const auto& column : grid) {
        values.insert(values.end(), column.begin(), column.end());
    }
    return values;
}

// The cells outside the board's columns and rows are empty, no card lies twice,
// and each column's count and the board's total agree with the cells. The marks
// are checked only for their range: a played hand may leave its cards in them.
bool GridAgrees(const Board& board, std::string& why) {
    std::array<bool, kHighestCardId + 1> seen{};
    int total = 0;
    for (int column = 0; column <= Board::kGridSize; ++column) {
        int cards = 0;
        for (int row = 0; row <= Board::kGridSize; ++row) {
            const CardId k = board.BoardGrid[column][row];
            if (k == kNoCard) {
                continue;
            }
            const bool inside =
                column >= 1 && column <= board.gblNumCols && row >= 1 && row <= board.gblNumRows;
            // Column 0 and row 0 count as outside. The width tested is gblNumCols, the columns of
            // the shape, not gblColsLeft. IsBoardCard comes before the lookup in `seen`.
            if (!inside || !IsBoardCard(k) || seen[k]) {
                why = "a card out of place on the board";
                return false;
            }
            seen[k] = true;
            ++cards;
        }
        if (column >= 1 && column < static_cast<int>(board.gblColCount.size()) &&
            board.gblColCount[column] != cards) {
            why = "a column count that disagrees with its cells";
            return false;
        }
        total += cards;
    }
    if (total != board.gblCardsOnBoard) {
        why = "a card count that disagrees with the board";
        return false;
    }
    return true;
}

// Zero is an empty cell and may repeat; any other number may occur once. The range that undo_grid
// is read with, 0 to 56, keeps each number within `seen`.
bool UndoGridAgrees(const UndoSnapshot& undo, std::string& why) {
    std::array<bool, kDeckSize + 1> seen{};
    for (const auto& column : undo.gblUndoGrid) {
        for (const std::int16_t stored : column) {
            if (stored != 0 && seen[stored]) {
                why = "a card twice in the undo";
                return false;
            }
            seen[stored] = true;
        }
    }
    return true;
}

// The order of values within a line is a contract with ReadBoard, which picks them out by index.
// The order of the lines is free, since Reader finds fields by key.
void WriteBoard(Writer& out, const Board& board) {
    out.Line("deal", board.dealNumber, board.gblSameDeal);
    out.Line("shape", board.gblNumCols, board.gblNumRows, board.gblColsLeft, board.gblCardsOnBoard,
             board.gblSelectedCount, board.gblGameInProgress);
    out.Line("geometry", board.gblCardWidth, board.gblCardHeight, board.gblRowOffset,
             board.gblBoardLeft, board.gblBoardTop, board.gblClientWidth, board.gblClientHeight,
             board.cards.OffSet());
    out.List("columns", board.gblColCount);
    out.List("grid", Flatten(board.BoardGrid));
    out.List("deck", board.gblDeckOrder);
    out.List("saved_deck", board.gblSavedDeckOrder);
    out.List("selection", board.Selection);
    out.List("selection_slots", board.gblSelectionSlot);
    std::vector<std::int64_t> cards;
    // Starts at 0, so that the values of card k begin at entry 7k: card 2 at entry 14. ReadBoard
    // relies on this, though it restores cards from 1 on.
    for (CardId k = 0; k <= kHighestCardId; ++k) {
        const CardTable& table = board.cards;
        cards.insert(cards.end(),
                     {table.GetCardX(k), table.GetCardY(k), table.GetUser2(k), table.GetUser3(k),
                      table.GetUser4(k), table.IsBlocked(k), table.IsOnTable(k)});
    }
    out.List("cards", cards);
}

// Fills the board as it goes, so after a false result it is half read and has to be thrown away,
// as DecodeUnfinishedGame does with its local game.
bool ReadBoard(const Reader& in, Board& board, std::string& why) {
    std::vector<std::int64_t> v;
    if (!in.Numbers("deal", 2, 0, kLastDealNumber, v, why)) {
        return false;
    }
    board.dealNumber = static_cast<DealNumber>(v[0]);
    board.gblSameDeal = v[1] == 1;
    // One range serves all six values, and tighter limits follow: 1 to 8 columns, 1 to kGridSize
    // rows, no more columns left than the shape has, at most kSlots selected, and a flag of 0 or
    // 1. They stand after Numbers, so `v` is indexed only once it is full.
    if (!in.Numbers("shape", 6, 0, kDeckSize, v, why) || v[0] < 1 || v[0] > 8 || v[1] < 1 ||
        v[1] > Board::kGridSize || v[2] > v[0] || v[4] > Board::kSlots || v[5] > 1) {
        // Numbers has given its own reason if it failed; an empty `why` means that one of the
        // tighter limits did.
        why = why.empty() ? "a board of an impossible shape" : why;
        return false;
    }
    board.gblNumCols = static_cast<int>(v[0]);
    board.gblNumRows = static_cast<int>(v[1]);
    board.gblColsLeft = static_cast<int>(v[2]);
    board.gblCardsOnBoard = static_cast<int>(v[3]);
    board.gblSelectedCount = static_cast<int>(v[4]);
    board.gblGameInProgress = v[5] == 1;
    // Places may be negative, but the card's width and height and the row offset must be at least
    // 1.
    if (!in.Numbers("geometry", 8, -kFarOff, kFarOff, v, why) || v[0] < 1 || v[1] < 1 || v[2] < 1) {
        why = why.empty() ? "cards of no size" : why;
        return false;
    }
    board.gblCardWidth = static_cast<int>(v[0]);
    board.gblCardHeight = static_cast<int>(v[1]);
    board.gblRowOffset = static_cast<int>(v[2]);
    board.gblBoardLeft = static_cast<int>(v[3]);
    board.gblBoardTop = static_cast<int>(v[4]);
    board.gblClientWidth = static_cast<int>(v[5]);
    board.gblClientHeight = static_cast<int>(v[6]);
    board.cards.SetOffSet(static_cast<int>(v[7]));
    if (!in.Numbers("columns", board.gblColCount.size(), 0, Board::kGridSize, v, why)) {
        return false;
    }
    Fill(board.gblColCount, v);
    if (!in.Numbers("grid", kGridCells, 0, kHighestCardId, v, why)) {
        return false;
    }
    FillGrid(board.BoardGrid, v);
    if (!in.Numbers("deck", board.gblDeckOrder.size(), 0, kHighestCardId, v, why)) {
        return false;
    }
    Fill(board.gblDeckOrder, v);
    if (!in.Numbers("saved_deck", board.gblSavedDeckOrder.size(), 0, kHighestCardId, v, why)) {
        return false;
    }
    Fill(board.gblSavedDeckOrder, v);
    if (!in.Numbers("selection", Board::kSlots, 0, kHighestCardId, v, why)) {
        return false;
    }
    Fill(board.Selection, v);
    if (!in.Numbers("selection_slots", board.gblSelectionSlot.size(), 0, Board::kSlots, v, why)) {
        return false;
    }
    Fill(board.gblSelectionSlot, v);
    if (!in.Numbers("cards", (kHighestCardId + 1) * kCardFields, -kFarOff, kFarOff, v, why)) {
        return false;
    }
    for (CardId k = 1; k <= kHighestCardId; ++k) {
        const std::int64_t* card = &v[static_cast<std::size_t>(k) * kCardFields];
        // The list is read with one wide range for places and flags alike, so the two flags need a
        // test of their own.
        if ((card[5] != 0 && card[5] != 1) || (card[6] != 0 && card[6] != 1)) {
            why = "a card's flag that is neither on nor off";
            return false;
        }
        CardTable& table = board.cards;
        // The saved on-table flag is not set directly: it picks the call that places the card. The
        // user values and the blocked flag follow, so the saved ones have the last word.
        if (card[6] == 1) {
            table.ReturnDrag(k, static_cast<int>(card[0]), static_cast<int>(card[1]));
        } else {
            table.DealCard(k, static_cast<int>(card[0]), static_cast<int>(card[1]));
        }
        table.SetUser2(k, static_cast<int>(card[2]));
        table.SetUser3(k, static_cast<int>(card[3]));
        table.SetUser4(k, static_cast<int>(card[4]));
        table.AdjustCardBlocked(k, card[5] == 1);
    }
    // Has to come last, as it compares the shape, the column counts and the cells, all read above.
    return GridAgrees(board, why);
}

// The undo is written whether or not it can be used; the play line carries the flag for that.
void WriteTallies(Writer& out, const GameTally& tally, const UndoSnapshot& undo) {
    out.Line("tally", tally.gblGameScore, tally.gblElapsedSeconds, tally.gblHandsPlayed,
             tally.gblScoreNeededReached, tally.gblScoreboardDue);
    out.Line("hints", tally.hintsUsed);
    out.List("hands", tally.gblHandCount);
    out.Line("undo_tally", undo.tally.score, undo.tally.gblScoreNeededReached,
             undo.tally.gblHandsPlayed, undo.tally.gblCardsOnBoard);
    out.List("undo_hands", undo.tally.gblHandCount);
    out.List("undo_grid", Flatten(undo.gblUndoGrid));
    out.List("undo_x", undo.gblUndoX);
    out.List("undo_y", undo.gblUndoY);
}

bool ReadTallies(const Reader& in, GameTally& tally, UndoSnapshot& undo, std::string& why) {
    constexpr std::int64_t kWide = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kShort = std::numeric_limits<std::int16_t>::max();
    std::vector<std::int64_t> v;
    // The score may be negative, the seconds and hands may not. Hands are held to 16 bits before
    // the cast, which would turn 40000 into a negative count.
    if (!in.Numbers("tally", 5, -kWide, kWide, v, why) || v[1] < 0 || v[2] < 0 || v[2] > kShort ||
        v[3] < 0 || v[3] > 1 || v[4] < 0 || v[4] > 1) {
        why = why.empty() ? "a tally no game can reach" : why;
        return false;
    }
    tally.gblGameScore = static_cast<std::int32_t>(v[0]);
    tally.gblElapsedSeconds = static_cast<std::int32_t>(v[1]);
    tally.gblHandsPlayed = static_cast<std::int16_t>(v[2]);
    tally.gblScoreNeededReached = v[3] == 1;
    tally.gblScoreboardDue = v[4] == 1;
    // Set before the lookup, so that a text without the field gives 0 whatever the tally held.
    tally.hintsUsed = 0;
    if (in.Has("hints")) {
        if (!in.Numbers("hints", 1, 0, kShort, v, why)) {
            return false;
        }
        tally.hintsUsed = static_cast<std::int16_t>(v[0]);
    }
    if (!in.Numbers("hands", kHandKinds, 0, kShort, v, why)) {
        return false;
    }
    Fill(tally.gblHandCount, v);
    // The score takes the full 16-bit range, -32768 to 32767; the flag, the hands and the cards on
    // the board are narrowed after it.
    if (!in.Numbers("undo_tally", 4, -kShort - 1, kShort, v, why) || v[1] < 0 || v[1] > 1 ||
        v[2] < 0 || v[3] < 0 || v[3] > kDeckSize) {
        why = why.empty() ? "an undo no game can reach" : why;
        return false;
    }
    undo.tally.score = static_cast<std::int16_t>(v[0]);
    undo.tally.gblScoreNeededReached = v[1] == 1;
    undo.tally.gblHandsPlayed = static_cast<std::int16_t>(v[2]);
    undo.tally.gblCardsOnBoard = static_cast<std::int16_t>(v[3]);
    if (!in.Numbers("undo_hands", kHandKinds, 0, kShort, v, why)) {
        return false;
    }
    Fill(undo.tally.gblHandCount, v);
    if (!in.Numbers("undo_grid", kGridCells, 0, kDeckSize, v, why)) {
        return false;
    }
    FillGrid(undo.gblUndoGrid, v);
    // 57 entries, for numbers 1 to 56 and an entry 0, so that a card's undo number is its index.
    if (!in.Numbers("undo_x", kDeckSize + 1, -kShort - 1, kShort, v, why)) {
        return false;
    }
    Fill(undo.gblUndoX, v);
    if (!in.Numbers("undo_y", kDeckSize + 1, -kShort - 1, kShort, v, why)) {
        return false;
    }
    Fill(undo.gblUndoY, v);
    return UndoGridAgrees(undo, why);
}

}  // namespace

std::string EncodeUnfinishedGame(const UnfinishedGame& game) {
    Writer out;
    out.text() += kFormatLine;
    out.Text("player", NameAsHex(game.playerName));
    out.Line("stage", static_cast<int>(game.stage));
    out.Line("fee", game.gamesPlayed, game.bankroll);
    out.Line("chosen", game.chosenDeal);
    WriteBoard(out, game.board);
    WriteTallies(out, game.tally, game.undo);
    out.Line("play", game.undoAvailable, game.lastHandLabel, game.failedPlays);
    return SealedWithChecksum(std::move(out.text()));
}

// The sum is taken before the checksum line is added, so it covers the body alone. The body has to
// end with a line break, as decoding accepts the checksum key only at the start of a line.
std::string SealedWithChecksum(std::string body) {
    const std::string sum = Hex(Checksum(body), 16);
    body += kChecksumKey;
    body += sum;
    body += '\n';
    return body;
}

// A reason left by a helper goes before the sentence handed to `refuse`, which serves when there
// is none. `why` may be null, and is left as it was on success.
std::optional<UnfinishedGame> DecodeUnfinishedGame(std::string_view text, std::string* why) {
    std::string reason;
    const auto refuse = [&](std::string_view said) -> std::optional<UnfinishedGame> {
        if (why != nullptr) {
            *why = reason.empty() ? std::string(said) : reason;
        }
        return std::nullopt;
    };
    if (!text.starts_with(kFormatLine)) {
        return refuse("not an unfinished game of this version");
    }
    // Searches from the end, so that everything before the last checksum line falls under the sum.
    const std::size_t sum = text.rfind(kChecksumKey);
    if (sum == std::string_view::npos || (sum > 0 && text[sum - 1] != '\n')) {
        return refuse("no checksum");
    }
    const std::string_view body = text.substr(0, sum);
    // All that follows the key must be sixteen lower-case digits and a line break, so bytes added
    // at the end are refused just as a changed body is.
    if (text.substr(sum + kChecksumKey.size()) != Hex(Checksum(body), 16) + "\n") {
        return refuse("a checksum that does not match");
    }
    Reader in;
    // The format line is part of the sum but is no field, so it is cut off here; Parse would
    // refuse it as an unknown key.
    if (!in.Parse(body.substr(kFormatLine.size()), reason)) {
        return refuse(reason);
    }
    UnfinishedGame game;
    const std::optional<std::string_view> hex = in.Word("player");
    const std::optional<std::string> name = hex ? NameFromHex(*hex) : std::nullopt;
    if (!name) {
        return refuse("no player's name");
    }
    game.playerName = *name;
    std::vector<std::int64_t> v;
    constexpr std::int64_t kWide = std::numeric_limits<std::int32_t>::max();
    if (!in.Numbers("stage", 1, 0, 2, v, reason)) {
        return refuse(reason);
    }
    game.stage = static_cast<GameStage>(v[0]);
    // The bankroll may be any 32-bit number, negative ones included; only the games played must be
    // at least 1.
    if (!in.Numbers("fee", 2, -kWide - 1, kWide, v, reason) || v[0] < 1) {
        return refuse("no game played");
    }
    game.gamesPlayed = static_cast<std::int32_t>(v[0]);
    game.bankroll = static_cast<std::int32_t>(v[1]);
    if (!in.Numbers("chosen", 1, 0, kLastDealNumber, v, reason)) {
        return refuse(reason);
    }
    game.chosenDeal = static_cast<DealNumber>(v[0]);
    if (!ReadBoard(in, game.board, reason) || !ReadTallies(in, game.tally, game.undo, reason)) {
        return refuse(reason);
    }
    // The lower bound of -1 is meant for the middle value, the last hand's label; the tests after
    // it hold the other two to 0 or more.
    if (!in.Numbers("play", 3, -1, kWide, v, reason) || v[0] > 1 || v[0] < 0 ||
        v[1] >= kHandKinds || v[2] < 0) {
        return refuse(reason.empty() ? "a play state no game can reach" : reason);
    }
    game.undoAvailable = v[0] == 1;
    game.lastHandLabel = static_cast<std::int16_t>(v[1]);
    game.failedPlays = static_cast<std::int32_t>(v[2]);
    // Compares the stage with the board's own flag, so it waits until both are read. At the other
    // stages the flag may be either.
    if (game.stage == GameStage::InPlay && !game.board.gblGameInProgress) {
        return refuse("a game in play that is over");
    }
    return game;
}

}  // namespace zandrel

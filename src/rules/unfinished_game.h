#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"
#include "rules/undo_snapshot.h"
#include "scoring/game_tally.h"

namespace zandrel {

// How far the kept game had gone when it was written.
enum class GameStage : std::int8_t {
    // The entry fee is being paid; no card is dealt yet.
    FeePaid = 0,
    // Cards on the board, the game going on.
    InPlay = 1,
    // Won, the final score about to go into the bankroll.
    WonUncredited = 2,
};

// A game in progress as it stood after its last completed step: everything a
// later start needs to lay it out again exactly, and the player's bankroll and
// games played as they stood then, so that the fee and a win are each counted
// once against the roster however the program ended.
struct UnfinishedGame {
    // In the roster's single-byte set.
    std::string playerName;
    GameStage stage = GameStage::InPlay;
    // The player's figures with this game's fee paid and, for a won game, before
    // its final score is credited.
    std::int32_t gamesPlayed = 0;
    std::int32_t bankroll = 0;
    // For a fee paid before its deal: the chosen deal's number, 0 for a fresh one.
    DealNumber chosenDeal = 0;
    Board board;
    GameTally tally;
    UndoSnapshot undo;
    bool undoAvailable = false;
    // The clock is not kept running or stopped: the next start's window decides
    // by the game's own rule, and the seconds counted so far are in the tally.
    std::int16_t lastHandLabel = -1;
    std::int32_t failedPlays = 0;
};

// The file's text: a first line naming the format and its version, one line per
// field, and a last line with a checksum of all that came before.
std::string EncodeUnfinishedGame(const UnfinishedGame& game);

// `body` followed by the checksum line that seals it, as the text of a game ends.
std::string SealedWithChecksum(std::string body);

// The game a text holds, or nothing, with the reason in `why`: another format or
// version, a checksum that does not match, a field missing, or a value no game
// can reach (a card twice on the board, a column count that disagrees with its
// cells, a number out of range). Never trusts a byte it has not checked.
std::optional<UnfinishedGame> DecodeUnfinishedGame(std::string_view text, std::string* why);

}  // namespace zandrel

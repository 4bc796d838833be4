#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/deal_number.h"
#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"

namespace zandrel {

struct PlayerRecord;
struct WonGame;

// One finished game as the player's history keeps it.
struct GameRecord {
    std::int64_t playedAt = 0;  // seconds since 1970, UTC
    DealNumber dealNumber = 0;
    std::string player;  // Windows-1252, as the roster keeps it
    // Which of the player's paid games it was: a same deal played again after a
    // loss keeps its number, since it costs no second fee.
    std::int32_t gameNumber = 0;
    bool won = false;
    std::int32_t handPoints = 0;
    // What the win credited; a lost game has none.
    std::optional<std::int32_t> finalScore;
    std::int32_t bankrollAfter = 0;
    std::array<std::int16_t, kHandKinds> handCounts{};  // by HandKind
    std::int32_t elapsedSeconds = 0;
    std::int32_t hintsUsed = 0;
    std::int32_t cardsLeft = 0;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

// The game that just ended, as it stands once a win has been credited (`won`
// given) or the board has run out of plays below the entry fee.
GameRecord RecordOfFinishedGame(const PlayerRecord& player, DealNumber deal, const GameTally& tally,
                                int cardsOnBoard, const std::optional<WonGame>& won,
                                std::int64_t playedAt);

}  // namespace zandrel

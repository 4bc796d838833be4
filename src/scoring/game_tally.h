#pragma once

#include <array>
#include <cstdint>

#include "scoring/hand_kind.h"

namespace zandrel {

// Set once at start-up and never changed while the program runs.
struct ScoringConstants {
    static constexpr int gblEntryFee = 1000;
    static constexpr int gblDifferentHandBonus = 250;
    static constexpr int gblCardRemovedBonus = 50;
    static constexpr int gblTimerBonusStart = 2000;
};

// The per-game counters that play updates. gblCardsOnBoard belongs to the Board.
struct GameTally {
    std::int32_t gblGameScore = 0;
    std::array<std::int16_t, kHandKinds + 1> gblHandCount{};  // [1..9]
    std::int16_t gblHandsPlayed = 0;
    std::int32_t gblElapsedSeconds = 0;
    bool gblScoreNeededReached = false;
    bool gblScoreboardDue = false;
};

// The tally's part of every deal, fresh shuffle or same deal alike.
void ResetGameTally(GameTally& tally);

}  // namespace zandrel

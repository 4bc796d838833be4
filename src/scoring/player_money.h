#pragma once

#include <cstdint>

#include "players/player_record.h"

namespace zandrel {

// The fee every paid deal takes: one entry fee off the bankroll, one more game
// played. The caller saves the record and refreshes the status line.
void ChargeEntryFee(PlayerRecord& player);

// A won game's final score goes into the bankroll. The caller saves the record
// and refreshes the status line.
void CreditFinalScore(PlayerRecord& player, std::int32_t finalScore);

}  // namespace zandrel

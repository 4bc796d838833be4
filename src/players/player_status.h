#pragma once

#include <cstdint>
#include <string>

#include "players/player_record.h"

namespace zandrel {

// Bankroll over games played, to the nearest dollar with halves to the even
// neighbour; 0 with no games or when the quotient does not fit 16 bits.
std::int16_t AverageScore(const PlayerRecord& player);

// The main window's status line in UTF-8, the name turned from the roster's single-byte
// set; a negative average is never shown.
std::string PlayerStatusText(const PlayerRecord& player);

}  // namespace zandrel

#include "scoring/player_money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "scoring/game_tally.h"

namespace zandrel {

namespace {
// A bankroll driven past the 32-bit range stops at its edge rather than turning
// from a huge debt into a fortune.
std::int32_t ClampToInt32(long long value) {
    return static_cast<std::int32_t>(std::clamp<long long>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void ChargeEntryFee(PlayerRecord& player) {
    player.gblBankroll =
        ClampToInt32(static_cast<long long>(player.gblBankroll) - ScoringConstants::gblEntryFee);
    player.gblGamesPlayed = ClampToInt32(static_cast<long long>(player.gblGamesPlayed) + 1);
}

void CreditFinalScore(PlayerRecord& player, std::int32_t finalScore) {
    player.gblBankroll = ClampToInt32(static_cast<long long>(player.gblBankroll) + finalScore);
}

}  // namespace zandrel

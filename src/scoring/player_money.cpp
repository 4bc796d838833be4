#include "scoring/player_money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/rounding.h"
#include "scoring/game_tally.h"
#include "scoring/money.h"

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

std::int16_t AverageScore(const PlayerRecord& player) {
    if (player.gblGamesPlayed == 0) {
        return 0;
    }
    const long long average = RoundHalfEven(static_cast<double>(player.gblBankroll) /
                                            static_cast<double>(player.gblGamesPlayed));
    if (average < std::numeric_limits<std::int16_t>::min() ||
        average > std::numeric_limits<std::int16_t>::max()) {
        return 0;
    }
    return static_cast<std::int16_t>(average);
}

std::string PlayerStatusText(const PlayerRecord& player) {
    std::string text =
        "Player: " + player.gblPlayerName + "     Bankroll: " + FormatMoney(player.gblBankroll);
    const std::int16_t average = AverageScore(player);
    if (average >= 0) {
        text += "     Average Score: " + FormatMoney(average);
    }
    return text;
}

}  // namespace zandrel

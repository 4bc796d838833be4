#include "scoring/player_money.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/rounding.h"
#include "common/translation.h"
#include "players/windows1252.h"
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
    const std::string name = Windows1252ToUtf8(player.gblPlayerName);
    const std::string bankroll = FormatMoney(player.gblBankroll);
    const std::int16_t average = AverageScore(player);
    if (average < 0) {
        //: The main window's status line: %1 is the player's name, %2 the bankroll in dollars.
        //: The five blanks part the two.
        return WithArguments(Translate("zandrel::PlayerMoney", "Player: %1     Bankroll: %2"),
                             {name, bankroll});
    }
    //: The main window's status line: %1 is the player's name, %2 the bankroll and %3 the average
    //: score, both in dollars. The five blanks part the three.
    return WithArguments(
        Translate("zandrel::PlayerMoney", "Player: %1     Bankroll: %2     Average Score: %3"),
        {name, bankroll, FormatMoney(average)});
}

}  // namespace zandrel

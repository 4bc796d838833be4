#include "players/player_status.h"

#include <limits>

#include "common/money.h"
#include "common/rounding.h"
#include "common/translation.h"
#include "common/windows1252.h"

namespace zandrel {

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

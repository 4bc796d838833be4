#pragma once

#include <cstdint>
#include <string>

namespace zandrel {

// The current player. The name is kept in the single-byte Windows-1252 set, as
// the roster file stores it; windows convert when they show or read it.
struct PlayerRecord {
    std::string gblPlayerName;
    std::int32_t gblBankroll = 0;
    std::int32_t gblGamesPlayed = 0;
    bool gblSoundOn = true;
    bool gblShowInstructions = true;
    bool gblHandPopups = true;
};

}  // namespace zandrel

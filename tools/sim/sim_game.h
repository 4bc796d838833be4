#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/deal_number.h"
#include "trace_writer.h"

namespace zandrel::sim {

struct GameOutcome {
    DealNumber deal = 0;
    int plays = 0;  // every set judged, accepted or refused
    int refused = 0;
    bool won = false;
    std::int32_t handScore = 0;
    int cardsLeft = 0;
    std::string violation;  // empty unless an invariant broke
};

// Deals one game and plays it until the searches find no play left, checking the
// board after every play and, now and then, that undo gives the board back
// exactly. The seed draws the deal's number, unless a number is given, and
// steers the player.
GameOutcome PlayOneGame(int game, std::uint64_t seed, TraceWriter* trace,
                        std::optional<DealNumber> deal = std::nullopt);

}  // namespace zandrel::sim

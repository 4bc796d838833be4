#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "trace_writer.h"

namespace zandrel::sim {

struct GameOutcome {
    int plays = 0;  // every set judged, accepted or refused
    int refused = 0;
    bool won = false;
    std::int32_t handScore = 0;
    int cardsLeft = 0;
    std::string violation;  // empty unless an invariant broke
};

// Deals one game from its seed and plays it until the searches find no play left,
// checking the board after every play and, now and then, that undo gives the
// board back exactly.
GameOutcome PlayOneGame(int game, std::uint64_t seed, TraceWriter* trace);

}  // namespace zandrel::sim

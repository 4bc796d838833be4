#pragma once

#include <cstdint>
#include <span>

#include "board/board.h"

namespace zandrel {

// What the touch rule says of a marked set.
struct TouchCheck {
    // gblPlayValid as the check leaves it: twice the number of touching pairs
    // among the marked cards, 1 for a joker privilege, 0 when the set may not be
    // played.
    std::int16_t gblPlayValid = 0;
    // Turned down, as against nothing to play at all.
    bool refused = false;
};

// Whether the marked cards (kNoCard entries skipped) may be played at all. A lone
// joker may, and so may a joker on the bottom row with anything. Otherwise cards
// touch left, right, above or below, never at a corner, and pairs are counted, not
// one connected group: n cards pass with n - 1 touching pairs. Nothing marked, or
// one ordinary card, is nothing to play; any other shortfall is refused.
TouchCheck CheckMarkedCardsTouch(const Board& board, std::span<const CardId> marks);

}  // namespace zandrel

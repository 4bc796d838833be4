#pragma once

#include "board/board.h"
#include "rules/play_state.h"
#include "rules/rules_context.h"
#include "scoring/game_tally.h"

namespace zandrel {

// Whether the marked cards may be played at all. Leaves in gblPlayValid twice the
// number of touching pairs among the marked cards, or 1 for the joker privileges
// (a lone joker, or a joker on the bottom row with anything). Touching means left,
// right, above or below, never at a corner. Pairs are counted, not one connected
// group: n cards pass with n - 1 touching pairs. Nothing marked, or one ordinary
// card, leaves 0 without a word; any other shortfall is refused with result 13.
void CheckMarkedCardsTouch(const Board& board, PlayState& play, GameTally& tally,
                           const RulesContext& context);

}  // namespace zandrel

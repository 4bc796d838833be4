#pragma once

#include "board/board.h"
#include "rules/play_state.h"
#include "rules/rules_context.h"
#include "scoring/game_tally.h"

namespace zandrel {

// Judges the marked cards (Selection slots 0..4, empty slots skipped) as a poker
// hand or a joker play. An accepted hand is recorded in the tally and names its
// panel in LastHandLabel; a joker play only takes its cards off the count. A
// refusal sounds the error, counts a failed action and sets gblPlayValid to 0;
// a joker among three or more cards brings up the note on jokers first.
void ClassifyMarkedCards(Board& board, GameTally& tally, PlayState& play,
                         const RulesContext& context);

}  // namespace zandrel

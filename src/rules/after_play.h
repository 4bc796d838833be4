#pragma once

#include "rules/play_state.h"
#include "rules/rules_context.h"
#include "scoring/game_tally.h"

namespace zandrel {

// Seconds charged to the game clock each time the note on jokers is closed.
inline constexpr int kJokerNoteSeconds = 50;

// The note shown when a joker is marked with two or more other cards.
MessageRequest AboutJokersMessage();

// The last step of every evaluation, accepted or refused: the note on jokers for
// result 14 (its reading time is charged to the clock), then the result is cleared.
void AfterPlayEvaluation(PlayState& play, GameTally& tally, const RulesContext& context);

}  // namespace zandrel

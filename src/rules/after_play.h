#pragma once

#include "common/effects.h"
#include "scoring/game_tally.h"

namespace zandrel {

// Seconds charged to the game clock each time the note on jokers is closed.
inline constexpr int kJokerNoteSeconds = 50;

// The note shown when a joker is marked with two or more other cards.
MessageRequest AboutJokersMessage();

// The note's reading time, once it is closed.
void ChargeJokerNote(GameTally& tally);

}  // namespace zandrel

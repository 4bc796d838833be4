#pragma once

#include <cstdint>

#include "scoring/game_tally.h"

namespace zandrel {

// The kinds of hand the tally has made, bit k for HandKind k: what a position's
// worth depends on besides its cards and points.
int KindsMade(const GameTally& tally);

// A score no line from here can beat, from the cards left alone (a set of CardBit
// bits), wherever they lie: each card counted at the best share of points of any
// hand it could still be part of, every kind of hand that could still be made,
// every card that could still leave the board.
std::int32_t ScoreBoundOf(std::uint64_t cards, const GameTally& tally, int cardsOnBoard);

}  // namespace zandrel

#pragma once

#include <string>

#include "board/card_library/card_identity.h"

namespace zandrel {

// A card's name as a person reads it out: "Ten of Hearts", "Ace of Spades",
// "Joker". An empty text for a number that names no card on the board.
std::string CardName(CardId k);

}  // namespace zandrel

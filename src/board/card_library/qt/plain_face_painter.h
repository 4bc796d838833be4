#pragma once

#include "board/card_library/card_identity.h"

class QPainter;

namespace zandrel {

// One of the 52 plain cards, value 1 (ace) .. 13 (king): card stock, the corner
// indices at both ends, and the pips, the ace's emblem or the court picture.
void PaintPlainFace(QPainter& painter, int value, Suit suit);

}  // namespace zandrel

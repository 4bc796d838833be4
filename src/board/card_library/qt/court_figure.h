#pragma once

#include "board/card_library/card_identity.h"

class QPainter;

namespace zandrel {

// The framed picture of a jack (11), queen (12) or king (13): a half-length
// figure in the suit's robes, mirrored about the middle like a printed court card.
void PaintCourtPicture(QPainter& painter, int value, Suit suit);

}  // namespace zandrel

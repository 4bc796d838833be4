#pragma once

class QPainter;

namespace zandrel {

// The back of a card, `variant` 0..3: navy lattice, red diamonds, green with a
// gold border, purple rosette.
void PaintCardBack(QPainter& painter, int variant);

}  // namespace zandrel

#pragma once

class QPainter;

namespace zandrel {

// One of the four jokers, `variant` 0..3; each has a colour scheme of its own
// so that the four are told apart at a glance.
void PaintJoker(QPainter& painter, int variant);

}  // namespace zandrel

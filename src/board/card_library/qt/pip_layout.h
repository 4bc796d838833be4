#pragma once

#include <vector>

namespace zandrel {

// Where one suit symbol sits on a spot card, in fractions of the pip field:
// column 0 left .. 1 right, row 0 top .. 1 bottom. Pips below the middle are
// printed upside down, as on any real deck.
struct PipSpot {
    double column = 0.5;
    double row = 0.5;
    bool upsideDown = false;
};

// The traditional arrangement for values 2..10; empty for any other value.
std::vector<PipSpot> PipLayout(int value);

}  // namespace zandrel

#pragma once

#include <cmath>

namespace zandrel {

// Fractions become whole numbers the banker's way: to the nearest, halves to the
// even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline long long RoundHalfEven(double value) {
    return static_cast<long long>(std::nearbyint(value));
}

}  // namespace zandrel

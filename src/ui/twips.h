#pragma once

#include "common/rounding.h"

namespace zandrel {

// Window positions and sizes were designed in twips, 1/1440 inch: 15 to a pixel
// at 96 dots per inch, which is what Qt's logical pixels are.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel));
}

inline int PixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace zandrel

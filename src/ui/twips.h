#pragma once

#include "common/rounding.h"

namespace zandrel {

// Window positions and sizes were designed in twips, 1/1440 inch: 15 to a pixel
// at 96 dots per inch, which is what Qt's logical pixels are.
inline constexpr int kTwipsPerPixel = 15;

inline int TwipsToPixels(double twips) {
    return static_cast<int>(RoundHalfEven(twips / kTwipsPerPixel));
}

inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// The room inside a fixed dialog frame (3-pixel borders and a 19-pixel caption)
// of a window designed `outerWidth` x `outerHeight` twips overall.
inline constexpr int kDialogBorderTwips = 45;
inline constexpr int kDialogCaptionTwips = 285;
constexpr int DialogInsideWidthTwips(int outerWidth) {
    return outerWidth - 2 * kDialogBorderTwips;
}
constexpr int DialogInsideHeightTwips(int outerHeight) {
    return outerHeight - 2 * kDialogBorderTwips - kDialogCaptionTwips;
}

}  // namespace zandrel

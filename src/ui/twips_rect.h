#pragma once

#include <QRect>

#include "ui/twips.h"

namespace zandrel {

// A control's place as the window was designed, in twips, on the screen in pixels.
inline QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace zandrel

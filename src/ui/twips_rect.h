#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "ui/twips.h"

namespace zandrel {

// A control's place as the window was designed, in twips, on the screen in pixels.
inline QRect Twips(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// A place, offset, size or margin designed in twips, in pixels; each figure is
// rounded on its own, as a control's own figures were.
inline QRect TwipsToPixels(const QRect& twips) {
    return Twips(twips.x(), twips.y(), twips.width(), twips.height());
}
inline QPoint TwipsToPixels(const QPoint& twips) {
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())};
}
inline QSize TwipsToPixels(const QSize& twips) {
    return {TwipsToPixels(twips.width()), TwipsToPixels(twips.height())};
}
inline QMargins TwipsToPixels(const QMargins& twips) {
    return {TwipsToPixels(twips.left()), TwipsToPixels(twips.top()), TwipsToPixels(twips.right()),
            TwipsToPixels(twips.bottom())};
}

}  // namespace zandrel

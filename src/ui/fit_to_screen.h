#pragma once

#include <QSize>

class QWidget;

namespace zandrel {

// A window of fixed size laid out for a screen larger than the one it comes up on
// is shown smaller, all its controls and their texts scaled down together, until
// it and its frame fit the available area of the screen `near` is on; its buttons
// stay in reach. Texts are never shown smaller than a screen of ratio 1 shows
// them. A window that lays itself out for any size is made smaller instead, as far
// as its contents allow.
void FitToScreen(QWidget& window, const QWidget& near);

// The window with the frame the window manager draws around it: its own frame
// once shown, until then the one around `near`, which it draws alike.
QSize FramedSize(const QWidget& window, const QWidget& near);

}  // namespace zandrel

#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace zandrel {

// Where the main window's client area goes on `available` (the screen less its
// panels), given the frame the window manager draws around it: the designed size,
// centred, when `designedSizeScreen` and the framed window fits; otherwise the
// whole available area less the frame. Either way the frame lies wholly on the area.
QRect PlaceMainWindow(const QRect& available, const QMargins& frame, const QSize& designed,
                      bool designedSizeScreen);

}  // namespace zandrel

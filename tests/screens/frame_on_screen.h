#pragma once

#include <QRect>

class QWidget;

namespace zandrel::testing {

// Where a shown window lies with the frame drawn around it, and the area of the
// screen it must lie in, both as the platform the tests run on tells them and in
// the same units.
QRect FrameOnScreen(const QWidget& window);
QRect ScreenWorkArea();
// Whether the platform shows the window where Qt last put it: a window manager may
// answer a move a while after it was asked.
bool ShownWhereQtPutIt(const QWidget& window);

}  // namespace zandrel::testing

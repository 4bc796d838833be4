#pragma once

#include <QRect>
#include <QSize>
#include <vector>

class QImage;
class QPainter;

namespace zandrel {

class TableTransform;

// The table's background over a window of `window` logical pixels: a gradient
// from black at the layout's top to full blue at its foot, in 257 bands across
// the window's whole width, and the margins above and below the layout in the
// colours of the top and bottom bands, so the table fills any window.
void PaintTableBackground(QPainter& painter, QSize window, const TableTransform& transform);

// The same pixels written straight into `canvas`, the device `painter` draws on,
// each written once, and none inside `leftOut` (device pixels), which the
// caller is about to cover with opaque ones.
void FillTableBackground(QPainter& painter, QImage& canvas, QSize window,
                         const TableTransform& transform, const std::vector<QRect>& leftOut);

}  // namespace zandrel

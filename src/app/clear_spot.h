#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

namespace zandrel {

// Where on `screen` a window of `size` (frame included) hides the least of `keepClear`,
// and among places that hide as little, the one nearest `preferred`. The window lies
// wholly on the screen where it fits there.
QPoint ClearSpotFor(const QSize& size, const QPoint& preferred, const QRect& screen,
                    const std::vector<QRect>& keepClear);

}  // namespace zandrel

/*
 * Maps a layout of fixed size into a window and back. The constructor settles one scale for both
 * directions and a whole-pixel offset, and every mapping works from those two. Mappings to the
 * window round to the nearest pixel, while the way back takes the floor.
 */
#include "ui/table_transform.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

namespace {
int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}
}  // namespace

TableTransform::TableTransform(QSize layout, QSize window) : layout_(layout) {
    // An empty size keeps scale 1 and no offset, which also avoids dividing by zero.
    if (layout.isEmpty() || window.isEmpty()) {
        return;
    }
    // The tighter direction decides: 800 x 600 in 1000 x 900 gives 1.25 and 1.5, so the scale is
    // 1.25 and the offset (0, 75).
    scale_ = std::min(static_cast<qreal>(window.width()) / layout.width(),
                      static_cast<qreal>(window.height()) / layout.height());
    offset_ =
        QPoint(static_cast<int>(std::floor((window.width() - layout.width() * scale_) / 2)),
               static_cast<int>(std::floor((window.height() - layout.height() * scale_) / 2)));
}

QRect TableTransform::ScaledInParent(const QRect& layout) const {
    const int left = Rounded(layout.x() * scale_);
    const int top = Rounded(layout.y() * scale_);
    const int right = Rounded((layout.x() + layout.width()) * scale_);
    const int bottom = Rounded((layout.y() + layout.height()) * scale_);
    return {left, top, right - left, bottom - top};
}

QRect TableTransform::ToWindow(const QRect& layout) const {
    return ScaledInParent(layout).translated(offset_);
}

QPoint TableTransform::ToWindow(QPoint layout) const {
    return QPoint(Rounded(layout.x() * scale_), Rounded(layout.y() * scale_)) + offset_;
}

QRect TableTransform::ToDevice(const QRect& layout, qreal devicePixelRatio) const {
    const auto device = [&](int at, int offset) {
        return Rounded((offset + at * scale_) * devicePixelRatio);
    };
    const int left = device(layout.x(), offset_.x());
    const int top = device(layout.y(), offset_.y());
    return {left, top, device(layout.x() + layout.width(), offset_.x()) - left,
            device(layout.y() + layout.height(), offset_.y()) - top};
}

QPoint TableTransform::ToLayout(QPointF window) const {
    const QPointF layout = (window - QPointF(offset_)) / scale_;
    // Floor, not truncation: a point just left of the layout, at -0.4, becomes -1 and stays
    // outside instead of landing on column 0.
    return {static_cast<int>(std::floor(layout.x())), static_cast<int>(std::floor(layout.y()))};
}

QTransform TableTransform::matrix() const {
    return QTransform::fromTranslate(offset_.x(), offset_.y()).scale(scale_, scale_);
}

}  // namespace zandrel

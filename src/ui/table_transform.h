#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTransform>

namespace zandrel {

// The one way from the table's fixed layout to the window it is shown in: the
// layout grows or shrinks by the same factor across and down, so nothing is
// stretched, and sits in the middle of the window with whole-pixel margins.
// Painting, hit-testing, the keyboard frame, the slides, the deal and the
// controls laid on the table all go through it, so they can never drift apart.
class TableTransform {
  public:
    TableTransform() = default;
    TableTransform(QSize layout, QSize window);

    qreal scale() const { return scale_; }
    QPoint offset() const { return offset_; }
    QSize layoutSize() const { return layout_; }
    bool isIdentity() const { return scale_ == 1.0 && offset_.isNull(); }

    // Edges are rounded one by one, so areas that meet in the layout meet in
    // the window too, without gaps or overlaps.
    QRect ToWindow(const QRect& layout) const;
    QPoint ToWindow(QPoint layout) const;
    // The same factor without the margins, for a control laid inside another.
    QRect ScaledInParent(const QRect& layout) const;
    // The device pixels an area covers on a device of `devicePixelRatio`, rounded
    // from the exact place as a painter through matrix() rounds it.
    QRect ToDevice(const QRect& layout, qreal devicePixelRatio) const;
    QPoint ToLayout(QPointF window) const;
    // The window's part that shows the layout; the rest is margin.
    QRect LayoutArea() const { return ToWindow(QRect(QPoint(0, 0), layout_)); }
    QTransform matrix() const;

    bool operator==(const TableTransform&) const = default;

  private:
    QSize layout_;
    qreal scale_ = 1.0;
    QPoint offset_;
};

}  // namespace zandrel

/*
 * Works in device pixels, not logical ones, when it makes a picture for a widget and when it
 * checks one made earlier.
 */
#include "ui/widget_pixmap.h"

#include <QWidget>

namespace zandrel {

QPixmap WidgetSizedPixmap(const QWidget& widget) {
    const qreal ratio = widget.devicePixelRatioF();
    QPixmap picture(widget.size() * ratio);
    // Set so that painting uses the widget's logical coordinates.
    picture.setDevicePixelRatio(ratio);
    return picture;
}

bool FitsWidget(const QPixmap& picture, const QWidget& widget) {
    return !picture.isNull() && picture.size() == widget.size() * widget.devicePixelRatioF() &&
           qFuzzyCompare(picture.devicePixelRatio(), widget.devicePixelRatioF());
}

}  // namespace zandrel

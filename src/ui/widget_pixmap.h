#pragma once

#include <QPixmap>

class QWidget;

namespace zandrel {

// An empty picture as large as `widget`, with one pixel per pixel of the screen
// the widget is on, so that what is drawn into it is never scaled up.
QPixmap WidgetSizedPixmap(const QWidget& widget);

// Whether `picture` still covers `widget` pixel for pixel: false once the widget
// is resized or moves to a screen of another density.
bool FitsWidget(const QPixmap& picture, const QWidget& widget);

}  // namespace zandrel

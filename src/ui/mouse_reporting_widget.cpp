/*
 * Turns mouse handlers into signals with positions in the widget's own coordinates; tracking makes
 * moves arrive with no button held.
 */
#include "ui/mouse_reporting_widget.h"

#include <QMouseEvent>

namespace zandrel {

MouseReportingWidget::MouseReportingWidget(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void MouseReportingWidget::mousePressEvent(QMouseEvent* event) {
    // QWidget's handler is not called: it would ignore the event and pass it to the parent.
    emit mousePressed(event->button(), event->position().toPoint());
}

void MouseReportingWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

void MouseReportingWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(event->position().toPoint());
}

void MouseReportingWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace zandrel

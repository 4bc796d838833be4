/*
 * Turns mouse events into signals, passing each position through ReportedPosition first.
 */
#include "ui/mouse_reporting_widget.h"

#include <QMouseEvent>

namespace zandrel {

MouseReportingWidget::MouseReportingWidget(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held.
    setMouseTracking(true);
}

void MouseReportingWidget::mousePressEvent(QMouseEvent* event) {
    // The base handler would ignore the event and so pass it to the parent.
    emit mousePressed(event->button(), ReportedPosition(event->position()));
}

void MouseReportingWidget::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), ReportedPosition(event->position()));
}

void MouseReportingWidget::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMoved(ReportedPosition(event->position()));
}

void MouseReportingWidget::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
}

}  // namespace zandrel

#pragma once

#include <QWidget>

namespace zandrel {

// A widget that passes its mouse presses, releases and moves on as signals, so a
// window can react to a click or a hover on it without a subclass of its own.
class MouseReportingWidget : public QWidget {
    Q_OBJECT
  public:
    explicit MouseReportingWidget(QWidget* parent = nullptr);

  signals:
    void mousePressed(Qt::MouseButton button, QPoint position);
    void mouseReleased(Qt::MouseButton button, QPoint position);
    void mouseMoved(QPoint position);
    // The pointer is no longer over the widget, whichever way it went.
    void mouseLeft();

  protected:
    // The point a press, release or move is reported at; where it lies on the widget
    // unless the widget shows its content through a transform.
    virtual QPoint ReportedPosition(QPointF onWidget) const { return onWidget.toPoint(); }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
};

}  // namespace zandrel

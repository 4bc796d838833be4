#pragma once

#include <QObject>

namespace zandrel {

// A window of fixed size is never left maximised or full screen. Qt's own window
// decoration on Wayland offers a maximise button on every window, and a compositor
// holds a maximised window to the size it chose, ending a program that answers
// with another: so the window takes the size it is given, and is then put back
// to its own.
class FixedSizeGuard : public QObject {
    Q_OBJECT
  public:
    explicit FixedSizeGuard(QObject* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zandrel

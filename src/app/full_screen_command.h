#pragma once

#include <QObject>

class QAction;
class QMenu;
class QShortcut;
class QWidget;

namespace zandrel {

// View > Full Screen (F11): the table over the whole screen and back; Escape
// also leaves full screen.
class FullScreenCommand : public QObject {
    Q_OBJECT
  public:
    FullScreenCommand(QWidget& window, QMenu& viewMenu);

    // The item's tick follows the window's state, however it was reached.
    void FollowWindowState();

  private:
    void Toggle(bool fullScreen);

    QWidget& window_;
    QAction* action_ = nullptr;
    QShortcut* leave_ = nullptr;
};

}  // namespace zandrel

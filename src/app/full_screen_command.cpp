/*
 * Switches the window in and out of full screen from a menu item and from Escape. Both routes go
 * through Toggle, which changes the window state and then has FollowWindowState set the tick and
 * the Escape shortcut from the window itself. The object is a child of the window, so Qt deletes
 * it with the window.
 */
#include "app/full_screen_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QShortcut>
#include <QWidget>

namespace zandrel {

FullScreenCommand::FullScreenCommand(QWidget& window, QMenu& viewMenu)
    : QObject(&window), window_(window) {
    viewMenu.addSeparator();
    action_ = viewMenu.addAction(QCoreApplication::translate("zandrel::ViewMenu", "&Full Screen"));
    action_->setObjectName("MenuViewFullScreen");
    action_->setCheckable(true);
    action_->setShortcut(QKeySequence(Qt::Key_F11));
    connect(action_, &QAction::triggered, this, &FullScreenCommand::Toggle);

    // Only while full screen, so Escape keeps its other uses the rest of the time.
    leave_ = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    leave_->setObjectName("LeaveFullScreen");
    leave_->setEnabled(false);
    connect(leave_, &QShortcut::activated, this, [this] { Toggle(false); });
}

void FullScreenCommand::Toggle(bool fullScreen) {
    // Only the full-screen bit changes, so a maximized window is still maximized after leaving.
    window_.setWindowState(fullScreen ? window_.windowState() | Qt::WindowFullScreen
                                      : window_.windowState() & ~Qt::WindowFullScreen);
    FollowWindowState();
}

void FullScreenCommand::FollowWindowState() {
    // setChecked does not emit triggered, so updating the tick cannot call Toggle again.
    action_->setChecked(window_.isFullScreen());
    leave_->setEnabled(window_.isFullScreen());
}

}  // namespace zandrel

/*
 * Picks out windows minimised while a modal one is up and restores them from the event loop, after
 * the state change has been delivered.
 */
#include "ui/modal_minimise_guard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace zandrel {

ModalMinimiseGuard::ModalMinimiseGuard(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool ModalMinimiseGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::WindowStateChange || !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || !window->isMinimized() ||
        (!window->isModal() && QApplication::activeModalWidget() == nullptr)) {
        return false;
    }
    // After the change is done: undoing it from inside is not honoured.
    QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
        // Looked at again, as the window may have been restored or destroyed since.
        if (window != nullptr && window->isMinimized()) {
            // Clears the one flag, so a maximised window comes back maximised.
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
    });
    return false;
}

}  // namespace zandrel

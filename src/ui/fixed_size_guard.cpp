#include "ui/fixed_size_guard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zandrel {
namespace {

constexpr Qt::WindowStates kStretched = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr const char* kWatched = "zandrelFixedSizeWatched";

bool FixedSize(const QWidget& window) {
    return window.isWindow() && window.minimumSize() == window.maximumSize();
}

// The window's own state as its decoration and the window system change it: the size
// the window system is about to give a stretched window is taken as given.
void WatchWindowState(QWindow& handle) {
    if (handle.property(kWatched).toBool()) {
        return;
    }
    handle.setProperty(kWatched, true);
    QObject::connect(&handle, &QWindow::windowStateChanged, &handle,
                     [handle = &handle](Qt::WindowState state) {
                         if ((state & kStretched) != 0) {
                             handle->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
                         }
                     });
}

}  // namespace

FixedSizeGuard::FixedSizeGuard(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

bool FixedSizeGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::WindowStateChange && type != QEvent::Resize) ||
        !watched->isWidgetType()) {
        return false;
    }
    auto* window = static_cast<QWidget*>(watched);
    QWindow* handle = window->windowHandle();
    if (!FixedSize(*window) || handle == nullptr) {
        return false;
    }
    const bool stretched = (window->windowState() & kStretched) != 0;
    switch (type) {
        case QEvent::Show:
            WatchWindowState(*handle);
            break;
        case QEvent::Resize:
            // Back at its own size in its own state, only after the window system has
            // said so: the window is held to that size again.
            if (!stretched && window->size() == window->maximumSize()) {
                handle->setMaximumSize(window->maximumSize());
            }
            break;
        default:
            if (stretched) {
                // Undoing the change from inside it is not honoured.
                QTimer::singleShot(0, window, [window = QPointer<QWidget>(window)] {
                    if (window != nullptr) {
                        window->setWindowState(window->windowState() & ~kStretched);
                    }
                });
            }
            break;
    }
    return false;
}

}  // namespace zandrel

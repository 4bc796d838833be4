/*
 * Watches windows from timers on the event loop: each function starts a poll and returns at once,
 * and the callback runs later, one time, from a timer tick. A poll goes on until its condition
 * holds.
 */
#include "window_waits.h"

#include <QApplication>
#include <QMessageBox>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace zandrel::driving {

void WhenSettled(const QWidget& window, const std::function<void()>& then) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(100);
    auto last = std::make_shared<QRect>();
    auto stillFor = std::make_shared<int>(0);
    // The window is held by reference, so it must outlive the poll.
    QObject::connect(poll, &QTimer::timeout, [poll, &window, then, last, stillFor] {
        const QRect now = window.frameGeometry();
        const bool onScreen = window.screen()->geometry().contains(now);
        *stillFor = onScreen && now == *last ? *stillFor + 1 : 0;
        *last = now;
        // The first tick just records the place, so at 100 ms a tick a still window is reported on
        // the sixth, after about 600 ms; a move sets the count back to 0.
        if (*stillFor >= 5) {
            poll->stop();
            poll->deleteLater();
            then();
        }
    });
    poll->start();
}

void WhenModalShows(const QString& name, const std::function<void(QWidget&)>& act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == name && window->isVisible() &&
                window->windowModality() != Qt::NonModal) {
                // Stopped before the call, since the callback may run an event loop of its own, in
                // which this timer would fire again.
                poll->stop();
                poll->deleteLater();
                act(*window);
                return;
            }
        }
    });
    poll->start();
}

void WhenMessageShows(const std::function<void(QMessageBox&)>& act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(50);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box != nullptr && box->isVisible()) {
                poll->stop();
                poll->deleteLater();
                act(*box);
                return;
            }
        }
    });
    poll->start();
}

}  // namespace zandrel::driving

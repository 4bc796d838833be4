/*
 * Drives modal windows from a test: the call that opens a window blocks, so a timer started
 * beforehand fires inside the window's event loop and runs the test's callbacks there. Both
 * overloads poll this way and give their verdict once the blocking call has returned.
 */
#include "support/qt/run_modal.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>

namespace zandrel::testing {

namespace {
constexpr int kPollMs = 5;
}  // namespace

void RunModal(QDialog& window, const std::function<bool()>& ready, const std::function<void()>& act,
              std::chrono::milliseconds timeout) {
    bool acted = false;
    bool timedOut = false;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (window.isVisible() && ready() && !acted) {
            // Set before act runs, because act may enter an event loop of its own, where the timer
            // would fire again and act a second time.
            acted = true;
            act();
        }
    });
    poll.start();
    QTimer::singleShot(timeout, &window, [&] {
        timedOut = true;
        window.hide();
    });
    window.exec();
    EXPECT_FALSE(timedOut) << window.objectName().toStdString() << " did not close";
    EXPECT_TRUE(acted) << "the moment to act on " << window.objectName().toStdString()
                       << " never came";
}

bool RunModal(const std::function<void()>& open, const std::function<bool()>& step) {
    bool done = false;
    QTimer poll;
    poll.setInterval(kPollMs);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!done && step()) {
            done = true;
            poll.stop();
        }
    });
    poll.start();
    open();
    return done;
}

}  // namespace zandrel::testing

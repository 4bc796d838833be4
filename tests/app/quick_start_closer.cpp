/*
 * Checks the open windows every 5 ms from a timer, which also fires while a modal window runs its
 * own event loop. A visible example is closed first and its parent remembered; a later tick
 * counts, inspects and closes that parent once the example is gone.
 */
#include "app/quick_start_closer.h"

#include <QAbstractButton>
#include <QApplication>

#include "shell/qt/example_window.h"
#include "shell/qt/instructions_window.h"

namespace zandrel::testing {

QuickStartCloser::QuickStartCloser(std::function<void(frmInstructions&)> inspect)
    : inspect_(std::move(inspect)) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
}

void QuickStartCloser::Poll() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* example = qobject_cast<frmExample*>(top); example && example->isVisible()) {
            sawExample_.push_back(example->parentWidget());
            example->findChild<QAbstractButton*>("btnClose")->click();
            return;
        }
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* quickStart = qobject_cast<frmInstructions*>(top);
        // Once its example has come and gone, the quick start is the player's.
        if (quickStart != nullptr && quickStart->isVisible() && sawExample_.contains(quickStart) &&
            quickStart->findChildren<frmExample*>().isEmpty()) {
            // Forgotten before the callback and the click, so a tick that arrives during either
            // cannot count the same window twice.
            sawExample_.removeAll(quickStart);
            ++shown_;
            if (inspect_) {
                inspect_(*quickStart);
            }
            quickStart->findChild<QAbstractButton*>("btnClose")->click();
            return;
        }
    }
}

}  // namespace zandrel::testing

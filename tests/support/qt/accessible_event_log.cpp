/*
 * Listens to the program's accessibility notices from construction to destruction and keeps them
 * in order of arrival for tests to count.
 */
#include "support/qt/accessible_event_log.h"

#include "ui/accessible_notice.h"

namespace zandrel::testing {

AccessibleEventLog::AccessibleEventLog() {
    SetAccessibleNoticeListener([this](QAccessibleEvent& event) {
        QAccessible::State changed;
        // Only a state change event carries changed states, so the cast needs this check; other
        // notices keep an empty state.
        if (event.type() == QAccessible::StateChanged) {
            changed = static_cast<QAccessibleStateChangeEvent&>(event).changedStates();
        }
        notices_.push_back({event.accessibleInterface(), event.type(), changed});
    });
}

AccessibleEventLog::~AccessibleEventLog() {
    // The listener holds `this` and must not outlive the log.
    SetAccessibleNoticeListener({});
}

int AccessibleEventLog::Count(QAccessibleInterface* item, QAccessible::Event type) const {
    int n = 0;
    for (const Notice& notice : notices_) {
        n += (notice.item == item && notice.type == type) ? 1 : 0;
    }
    return n;
}

}  // namespace zandrel::testing

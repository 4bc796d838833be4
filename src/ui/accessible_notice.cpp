#include "ui/accessible_notice.h"

namespace zandrel {

namespace {
AccessibleNoticeListener& Listener() {
    static AccessibleNoticeListener listener;
    return listener;
}
}  // namespace

void NotifyAssistiveTechnology(QAccessibleEvent& event) {
    // Only a listening desktop is told: asking for the interface would build one
    // for every panel of every window for nobody.
    if (QAccessible::isActive()) {
        QAccessible::updateAccessibility(&event);
    }
    if (Listener()) {
        Listener()(event);
    }
}

void NotifyListenerOnly(QAccessibleEvent& event) {
    if (Listener()) {
        Listener()(event);
    }
}

void SetAccessibleNoticeListener(AccessibleNoticeListener listener) {
    Listener() = std::move(listener);
}

}  // namespace zandrel

#pragma once

#include <QAccessible>
#include <functional>

namespace zandrel {

// Tells assistive technology that something it reads has changed. A listener,
// when one is set, hears every notice too: the desktop's accessibility bridge is
// not there on the offscreen platform the window tests run on.
void NotifyAssistiveTechnology(QAccessibleEvent& event);

// Tells only the listener of a change that Qt tells assistive technology of by
// itself (a widget shown), so that the listener hears it as a screen reader does
// and the screen reader hears it once.
void NotifyListenerOnly(QAccessibleEvent& event);

using AccessibleNoticeListener = std::function<void(QAccessibleEvent& event)>;
// Replaces the listener; an empty one stops listening.
void SetAccessibleNoticeListener(AccessibleNoticeListener listener);

}  // namespace zandrel

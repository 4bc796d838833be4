/*
 * Declares a log that collects accessibility notices for as long as it lives, for tests to count,
 * read or clear.
 */
#pragma once

#include <QAccessible>
#include <vector>

namespace zandrel::testing {

// Every notice sent to assistive technology while the log lives.
class AccessibleEventLog {
  public:
    struct Notice {
        // Not owned; Count compares it by address only.
        QAccessibleInterface* item;
        QAccessible::Event type;
        // Which states changed, not their new values.
        QAccessible::State changedState;
    };

    AccessibleEventLog();
    ~AccessibleEventLog();
    // The listener points at this one object, so a copy would receive no notices.
    AccessibleEventLog(const AccessibleEventLog&) = delete;
    AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

    int Count(QAccessibleInterface* item, QAccessible::Event type) const;
    const std::vector<Notice>& notices() const { return notices_; }
    void Clear() { notices_.clear(); }

  private:
    std::vector<Notice> notices_;
};

}  // namespace zandrel::testing

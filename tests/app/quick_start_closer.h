#pragma once

#include <QList>
#include <QTimer>
#include <functional>

class QWidget;

namespace zandrel {

class frmInstructions;

namespace testing {

// Quick starts as they come up: each one's example is closed, then the quick start
// is looked at by `inspect` and closed with its own button, as a player would.
class QuickStartCloser {
  public:
    explicit QuickStartCloser(std::function<void(frmInstructions&)> inspect = {});

    int shown() const { return shown_; }

  private:
    void Poll();

    std::function<void(frmInstructions&)> inspect_;
    QTimer timer_;
    QList<QWidget*> sawExample_;
    int shown_ = 0;
};

}  // namespace testing
}  // namespace zandrel

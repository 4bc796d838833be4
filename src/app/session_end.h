#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zandrel {

// Ends the program through `end` when the system asks it to stop (SIGTERM,
// SIGHUP) or the desktop session is ending. A signal handler may do next to
// nothing safely, so it only writes a byte down a pipe; the event loop reads it
// and ends the program between two events, never inside a signal handler.
class SessionEnd : public QObject {
    Q_OBJECT
  public:
    explicit SessionEnd(std::function<void()> end, QObject* parent = nullptr);
    ~SessionEnd() override;
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

  private:
    void EndOnce();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
    bool ended_ = false;
};

}  // namespace zandrel

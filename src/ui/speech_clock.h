#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <functional>

namespace zandrel {

// The announcer's sense of time: when a line was shown, and a call back when a
// polite line may be due. The program's runs on the steady clock and a timer;
// a test hands the announcer one it moves on by hand.
class SpeechClock {
  public:
    virtual ~SpeechClock() = default;
    virtual std::chrono::milliseconds Now() const = 0;
    // Calls `wake` once, at `at` or soon after; a later call replaces an earlier one.
    virtual void WakeAt(std::chrono::milliseconds at, std::function<void()> wake) = 0;
};

class SteadySpeechClock : public SpeechClock {
  public:
    SteadySpeechClock();
    std::chrono::milliseconds Now() const override;
    void WakeAt(std::chrono::milliseconds at, std::function<void()> wake) override;

  private:
    QElapsedTimer elapsed_;
    QTimer timer_;
    std::function<void()> wake_;
};

}  // namespace zandrel

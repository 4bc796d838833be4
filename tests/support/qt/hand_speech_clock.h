#pragma once

#include <chrono>
#include <functional>

#include "ui/speech_clock.h"

namespace zandrel::testing {

// A speech clock that stands still until the test moves it on: a wake asked for
// comes only when the clock is moved to it or past it.
class HandSpeechClock : public SpeechClock {
  public:
    std::chrono::milliseconds Now() const override { return now_; }
    void WakeAt(std::chrono::milliseconds at, std::function<void()> wake) override {
        wakeAt_ = at;
        wake_ = std::move(wake);
    }

    void MoveOn(std::chrono::milliseconds by) {
        now_ += by;
        while (wake_ && wakeAt_ <= now_) {
            std::function<void()> wake = std::move(wake_);
            wake_ = nullptr;
            wake();
        }
    }

  private:
    std::chrono::milliseconds now_{100'000};
    std::chrono::milliseconds wakeAt_{0};
    std::function<void()> wake_;
};

}  // namespace zandrel::testing

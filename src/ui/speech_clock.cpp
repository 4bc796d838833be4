/*
 * Times speech by a timer counted from construction: WakeAt stores one callback and arms a
 * single-shot timer, whose timeout empties the slot before calling it.
 */
#include "ui/speech_clock.h"

#include <algorithm>

namespace zandrel {

SteadySpeechClock::SteadySpeechClock() {
    elapsed_.start();
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // Taken out first: the call may ask for the next wake.
        std::function<void()> wake = std::move(wake_);
        wake_ = nullptr;
        if (wake) {
            wake();
        }
    });
}

std::chrono::milliseconds SteadySpeechClock::Now() const {
    return std::chrono::milliseconds(elapsed_.elapsed());
}

void SteadySpeechClock::WakeAt(std::chrono::milliseconds at, std::function<void()> wake) {
    wake_ = std::move(wake);
    // A time already past gives a wait of zero, so the wake still comes from the event loop and
    // not from inside this call.
    timer_.start(std::max(at - Now(), std::chrono::milliseconds(0)));
}

}  // namespace zandrel

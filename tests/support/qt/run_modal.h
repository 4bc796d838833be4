#pragma once

#include <chrono>
#include <functional>

class QDialog;

namespace zandrel::testing {

// Runs `window` modally. Every few milliseconds while it shows, `ready` is asked
// whether the moment the test waits for has come (the window slid in, its buttons
// up); it may tidy up on the way, such as closing a window opened over it. The
// first time it answers true, `act` runs, once. A window still open after
// `timeout` is hidden, so that the test fails instead of hanging.
void RunModal(QDialog& window, const std::function<bool()>& ready, const std::function<void()>& act,
              std::chrono::milliseconds timeout = std::chrono::seconds(10));

// Does `open`, which returns only once the modal windows it opens have closed (a
// command, a start-up); every few milliseconds meanwhile `step` runs, until it
// answers that it is done. False when it never was.
bool RunModal(const std::function<void()>& open, const std::function<bool()>& step);

}  // namespace zandrel::testing

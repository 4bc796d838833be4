#pragma once

#include <functional>

class QWidget;

namespace zandrel {

// Runs `work` once, just after `window` is first shown on the screen and painted:
// for what the player need not wait for before seeing the window.
void AfterFirstFrame(QWidget& window, std::function<void()> work);

}  // namespace zandrel

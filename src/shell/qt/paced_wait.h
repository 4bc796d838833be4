#pragma once

namespace zandrel {

// A wait of `seconds` in whole milliseconds, halves to the even neighbour; nothing
// below zero.
int WaitMilliseconds(float seconds);

// Waits while the windows go on painting and handling input: a sequence that waits
// must never freeze the screen.
void PauseWhilePainting(int milliseconds);

// While one lives, the player has asked to skip what is being shown: the pauses
// under way end and every later pause, and every sound, is over at once, so the
// sequence runs through its remaining steps to its end without waiting.
class HurryScope {
  public:
    HurryScope();
    ~HurryScope();
    HurryScope(const HurryScope&) = delete;
    HurryScope& operator=(const HurryScope&) = delete;
};

// Whether a HurryScope lives.
bool Hurried();

}  // namespace zandrel

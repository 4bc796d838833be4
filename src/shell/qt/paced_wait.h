#pragma once

namespace zandrel {

// A wait of `seconds` in whole milliseconds, halves to the even neighbour; nothing
// below zero.
int WaitMilliseconds(float seconds);

// Waits while the windows go on painting and handling input: a sequence that waits
// must never freeze the screen.
void PauseWhilePainting(int milliseconds);

}  // namespace zandrel

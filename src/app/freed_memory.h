#pragma once

namespace zandrel {

// Pictures of windows and cards come and go by the megabyte. By default the C
// library serves such blocks, once a few have been freed, from its own heap,
// which then keeps the freed room; from here on each large block goes back to
// the system the moment it is freed. Called first thing in main.
void ReturnLargeFreedBlocks();

// Once a window of the game has closed, the room its pieces took inside the heap
// is given back to the system too. Needs the application object.
void ReturnFreedRoomAfterWindowsClose();

}  // namespace zandrel

#pragma once

namespace zandrel {

// Asks that the calling thread be run ahead of the desktop's ordinary programs, as the sound
// server runs its own: the stream's few milliseconds of buffer must be topped up on time
// however busy the machine is, or the sound breaks or comes late. Granted where the account
// may use real-time scheduling (its limits allow it); elsewhere the thread runs as before.
// True when granted.
bool AskForRealtimeScheduling();

}  // namespace zandrel

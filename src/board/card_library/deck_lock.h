#pragma once

#include <string>

namespace zandrel {

// Only one running copy of the game may hold the card library, so that two
// copies never rewrite the same roster at once. The hold is an advisory lock on
// a file in the data folder; the system drops it when the holder ends, even by
// a crash, so a stale lock never locks a player out.
class DeckLock {
public:
    DeckLock() = default;
    ~DeckLock();
    DeckLock(const DeckLock&) = delete;
    DeckLock& operator=(const DeckLock&) = delete;

    // 1 when this copy now holds the library, 0 when another copy holds it.
    // A lock file that cannot be made at all does not stop the game.
    int InitializeDeck(const std::string& lockFile);

private:
    int fd_ = -1;
};

}  // namespace zandrel

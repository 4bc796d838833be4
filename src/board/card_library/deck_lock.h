#pragma once

#include <string>
#include <vector>

namespace zandrel {

// Only one running copy of the game may hold the card library, so that two
// copies never rewrite the same roster at once. The hold is an advisory lock on
// each of a few files (see DataLockFiles); the system drops it when the holder
// ends, even by a crash, so a stale lock never locks a player out.
class DeckLock {
  public:
    DeckLock() = default;
    ~DeckLock();
    DeckLock(const DeckLock&) = delete;
    DeckLock& operator=(const DeckLock&) = delete;

    // 1 when this copy now holds every lock, 0 when another copy holds any of
    // them (and then this copy holds none). A lock file that cannot be made at
    // all does not stop the game.
    int InitializeDeck(const std::vector<std::string>& lockFiles);

  private:
    void Release();

    std::vector<int> fds_;
};

}  // namespace zandrel

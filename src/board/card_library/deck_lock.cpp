/*
 * Holds exclusive, non-blocking locks on a list of files, all given up together by closing their
 * descriptors.
 */
#include "board/card_library/deck_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel {

DeckLock::~DeckLock() {
    Release();
}

void DeckLock::Release() {
    for (const int fd : fds_) {
        close(fd);
    }
    fds_.clear();
}

int DeckLock::InitializeDeck(const std::vector<std::string>& lockFiles) {
    // A repeated call keeps the locks already held.
    if (!fds_.empty()) {
        return 1;
    }
    for (const std::string& lockFile : lockFiles) {
        const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) {
            continue;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // Read before close, which may change errno.
            const bool heldElsewhere = errno == EWOULDBLOCK;
            close(fd);
            if (heldElsewhere) {
                Release();
                return 0;
            }
            // A file that can't be opened or locked for another reason is passed over; only one
            // held elsewhere gives 0.
            continue;
        }
        fds_.push_back(fd);
    }
    return 1;
}

}  // namespace zandrel

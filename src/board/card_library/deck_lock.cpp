/*
 * Takes an exclusive flock without waiting and keeps the descriptor open for the object's
 * lifetime, since closing it would release the lock.
 */
#include "board/card_library/deck_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace zandrel {

DeckLock::~DeckLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

int DeckLock::InitializeDeck(const std::string& lockFile) {
    if (fd_ >= 0) {
        return 1;
    }
    const int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return 1;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Read errno before close, which may overwrite it.
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        return heldElsewhere ? 0 : 1;
    }
    fd_ = fd;
    return 1;
}

}  // namespace zandrel

#pragma once

#include <sys/types.h>

namespace zandrel {

// The system calls a safe rewrite makes, each with the system's own meaning and
// answer (-1 and errno on failure). The rewrite goes through this interface so
// that a test can make any one of them fail, or fill the disk, in turn.
class DiskCalls {
  public:
    virtual ~DiskCalls() = default;
    virtual int Open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t Write(int fd, const void* bytes, size_t count) = 0;
    // Waits until the file's bytes (or a folder's entries) are on the disk.
    virtual int Flush(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const char* from, const char* to) = 0;
};

// The real calls.
DiskCalls& SystemDiskCalls();

}  // namespace zandrel

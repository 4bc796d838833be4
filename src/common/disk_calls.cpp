/*
 * Passes each disk call straight to the operating system, with no retries, so the answer and errno
 * reach the caller unchanged.
 */
#include "common/disk_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace zandrel {

namespace {

class SystemCalls : public DiskCalls {
  public:
    int Open(const char* path, int flags, mode_t mode) override {
        return ::open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* bytes, size_t count) override {
        return ::write(fd, bytes, count);
    }
    int Flush(int fd) override { return ::fsync(fd); }
    int Close(int fd) override { return ::close(fd); }
    int Rename(const char* from, const char* to) override { return std::rename(from, to); }
};

}  // namespace

DiskCalls& SystemDiskCalls() {
    // Built on first use and kept until the program ends, so callers may hold the reference.
    static SystemCalls calls;
    return calls;
}

}  // namespace zandrel

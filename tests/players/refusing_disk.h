#pragma once

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <string>

#include "common/disk_calls.h"

namespace zandrel::testing {

// The real disk, but refusing what a test tells it to, with the error a real
// system gives, so the refusals work whoever runs the tests (as root a file of
// mode 0600 is readable all the same). An error of 0 refuses nothing.
class RefusingDisk : public DiskCalls {
  public:
    // Opens of a file of this name (in any folder) fail: EACCES for a file
    // another account owns.
    std::string refusedFile;
    int openError = 0;
    // Every write fails: ENOSPC while the disk is full.
    int writeError = 0;
    // The syncs of files, and of folders, fail: EINVAL where a file system has
    // no way to sync, EIO where the disk has lost the bytes.
    int fileSyncError = 0;
    int folderSyncError = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        if (openError != 0 && std::filesystem::path(path).filename() == refusedFile) {
            return Refuse(openError);
        }
        const int fd = real_.Open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY) != 0) {
            folders_.insert(fd);
        }
        return fd;
    }
    ssize_t Write(int fd, const void* bytes, size_t count) override {
        return writeError != 0 ? Refuse(writeError) : real_.Write(fd, bytes, count);
    }
    int Flush(int fd) override {
        const int error = folders_.count(fd) != 0 ? folderSyncError : fileSyncError;
        return error != 0 ? Refuse(error) : real_.Flush(fd);
    }
    int Close(int fd) override {
        folders_.erase(fd);
        return real_.Close(fd);
    }
    int Rename(const char* from, const char* to) override { return real_.Rename(from, to); }

  private:
    static int Refuse(int error) {
        errno = error;
        return -1;
    }

    DiskCalls& real_ = SystemDiskCalls();
    std::set<int> folders_;
};

}  // namespace zandrel::testing

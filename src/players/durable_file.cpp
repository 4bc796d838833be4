/*
 * Reads, replaces and copies whole files. A replacement runs in a fixed order: write the temporary
 * file, sync it, close it, rename it over the target, then sync the folder that holds the name.
 * CopyFileDurably reads the source into memory and takes the same path. FileDescriptor owns each
 * open descriptor, so an early return does not leak one.
 */
#include "players/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zandrel {

namespace {

// Closes the descriptor however the function leaves.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // A close that fails can mean lost data, so its answer matters.
    bool Close() {
        const int fd = fd_;
        // Forgotten before the close, so the destructor does not close the same number again,
        // which by then may belong to another file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take only part of the bytes: of 10 with 4 written, the last 6 go round
        // again.
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteDurably(const std::filesystem::path& file, std::string_view content) {
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd.valid()) {
        return false;
    }
    const bool ok = WriteAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    // Close stands first so that it runs in either case; a failure in writing, syncing or closing
    // makes the result false.
    return fd.Close() && ok;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return std::nullopt;
        }
        if (got == 0) {
            return content;
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

bool ReplaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temporary,
                        std::string_view content) {
    // The rename is reached only once the new bytes are written, synced and closed; renaming
    // earlier could put the name on disk before its content.
    if (!WriteDurably(temporary, content) || std::rename(temporary.c_str(), target.c_str()) != 0) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return SyncFolder(FolderOf(target));
}

bool CopyFileDurably(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::filesystem::path& temporary) {
    const std::optional<std::string> content = ReadFileBytes(source);
    // The test is for a value, not for bytes: an empty source is copied as an empty file, while an
    // unreadable one leaves target and temporary alone.
    return content && ReplaceFileDurably(target, temporary, *content);
}

bool SyncFolder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.valid() && ::fsync(fd.get()) == 0;
}

}  // namespace zandrel

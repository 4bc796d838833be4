#include "common/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace zandrel {

namespace {

// Closes the descriptor however the function leaves.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd, DiskCalls& disk = SystemDiskCalls()) : fd_(fd), disk_(disk) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            disk_.Close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // A close that fails can mean lost data, so its answer matters.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return disk_.Close(fd) == 0;
    }

  private:
    int fd_;
    DiskCalls& disk_;
};

// Opens without waiting: a pipe under the name must not hold the game up. The
// flag changes nothing for a regular file, the only kind used afterwards.
int OpenWithoutBlocking(DiskCalls& disk, const std::filesystem::path& file, int flags) {
    return disk.Open(file.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
}

FileResult RefuseAllButRegularFiles(int fd, const std::filesystem::path& file,
                                    struct stat& status) {
    if (::fstat(fd, &status) != 0) {
        return FileResult::FromErrno(file);
    }
    if (!S_ISREG(status.st_mode)) {
        return {file, DataFileError::NotARegularFile};
    }
    return {};
}

bool WriteAll(DiskCalls& disk, int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = disk.Write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A file system with no way to sync a file (some FUSE and network ones) answers
// EINVAL: the bytes are written all the same, as safe as that file system keeps
// anything, so the rewrite goes on. An error of the disk itself (EIO) may have
// lost them and fails the rewrite.
bool FileRefusesSync(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

FileResult WriteDurably(DiskCalls& disk, const std::filesystem::path& file,
                        std::string_view content) {
    FileDescriptor fd(OpenWithoutBlocking(disk, file, O_WRONLY | O_CREAT | O_TRUNC), disk);
    if (!fd.valid()) {
        return FileResult::FromErrno(file);
    }
    struct stat status {};
    if (FileResult kind = RefuseAllButRegularFiles(fd.get(), file, status); !kind) {
        return kind;
    }
    if (!WriteAll(disk, fd.get(), content)) {
        return FileResult::FromErrno(file);
    }
    if (disk.Flush(fd.get()) != 0 && !FileRefusesSync(errno)) {
        return FileResult::FromErrno(file);
    }
    if (!fd.Close()) {
        return FileResult::FromErrno(file);
    }
    return {};
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Some file systems (network shares, some FUSE ones) take a file's sync but not
// a folder's, or will not open a folder for it: the rename has been made all the
// same, so that is no failed write. Only an error that may have lost the entry
// counts.
bool FolderRefusesSync(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == EBADF ||
           error == EACCES || error == EPERM || error == EROFS;
}

}  // namespace

FileResult ReadFileBytes(const std::filesystem::path& file, std::string& content, DiskCalls& disk) {
    FileDescriptor fd(OpenWithoutBlocking(disk, file, O_RDONLY), disk);
    if (!fd.valid()) {
        return FileResult::FromErrno(file);
    }
    struct stat status {};
    if (FileResult kind = RefuseAllButRegularFiles(fd.get(), file, status); !kind) {
        return kind;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxDataFileBytes) {
        return {file, DataFileError::TooLarge};
    }
    // One byte more than the size: a file that grows while it is read shows it.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > kMaxDataFileBytes) {
                return {file, DataFileError::TooLarge};
            }
            bytes.resize(std::min(2 * bytes.size(), kMaxDataFileBytes + 1));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileResult::FromErrno(file);
        }
        if (got == 0) {
            bytes.resize(filled);
            content = std::move(bytes);
            return {};
        }
        filled += static_cast<std::size_t>(got);
    }
}

FileResult ReplaceFileDurably(const std::filesystem::path& target,
                              const std::filesystem::path& temporary, std::string_view content,
                              DiskCalls& disk) {
    if (content.size() > kMaxDataFileBytes) {
        return {target, DataFileError::TooLarge};
    }
    const std::filesystem::path file = FileAtEndOfLinks(target);
    // The rename only works within one file system, so a linked file's new bytes
    // are put beside it.
    const std::filesystem::path beside =
        file == target ? temporary : FolderOf(file) / temporary.filename();
    FileResult written = WriteDurably(disk, beside, content);
    if (written && disk.Rename(beside.c_str(), file.c_str()) != 0) {
        written = FileResult::FromErrno(target);
    }
    if (!written) {
        std::error_code ignored;
        std::filesystem::remove(beside, ignored);
        return written;
    }
    if (const int error = SyncFolder(FolderOf(file), disk);
        error != 0 && !FolderRefusesSync(error)) {
        return {FolderOf(file), std::error_code(error, std::generic_category())};
    }
    return {};
}

// A player who keeps a data file elsewhere through a symbolic link (on a synced
// or backed-up drive) keeps it there: the file at the end of the chain is the
// one replaced, never the link. A chain that loops or goes on too long is left
// as it is, and the rename then fails or replaces the link as the system decides.
std::filesystem::path FileAtEndOfLinks(const std::filesystem::path& file) {
    constexpr int kMostLinks = 40;
    std::filesystem::path current = file;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code error;
        if (!std::filesystem::is_symlink(current, error)) {
            return current;
        }
        const std::filesystem::path target = std::filesystem::read_symlink(current, error);
        if (error) {
            return current;
        }
        current = target.is_absolute() ? target : FolderOf(current) / target;
    }
    return file;
}

FileResult CopyFileDurably(const std::filesystem::path& source, const std::filesystem::path& target,
                           const std::filesystem::path& temporary) {
    std::string content;
    if (FileResult read = ReadFileBytes(source, content); !read) {
        return read;
    }
    struct stat status {};
    const bool timeKnown = ::stat(source.c_str(), &status) == 0;
    if (FileResult copied = ReplaceFileDurably(target, temporary, content); !copied) {
        return copied;
    }
    // The copy keeps the time its source was last changed: the top ten's age is
    // read from it.
    if (timeKnown) {
        const struct timespec times[2] = {{0, UTIME_OMIT}, status.st_mtim};
        ::utimensat(AT_FDCWD, target.c_str(), times, 0);
    }
    return {};
}

int SyncFolder(const std::filesystem::path& folder, DiskCalls& disk) {
    FileDescriptor fd(disk.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0), disk);
    if (!fd.valid() || disk.Flush(fd.get()) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace zandrel

#include <fcntl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "common/disk_calls.h"
#include "common/durable_file.h"
#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// The steps of a safe rewrite, in the order it takes them.
enum class Step {
    OpenTemporary,
    Write,
    FlushTemporary,
    CloseTemporary,
    Rename,
    OpenFolder,
    FlushFolder,
    CloseFolder,
    None
};

const char* StepName(Step step) {
    static const char* const kNames[] = {"open",   "write",       "flush",        "close", "rename",
                                         "folder", "folder sync", "folder close", "none"};
    return kNames[static_cast<int>(step)];
}

// The real disk, except that one step fails with the error given; a write that
// fails may first take part of the bytes, as a disk filling up does.
class FaultyDisk : public DiskCalls {
  public:
    FaultyDisk(Step failing, int error, bool partWritten)
        : failing_(failing), error_(error), partWritten_(partWritten) {}

    int Open(const char* path, int flags, mode_t mode) override {
        const bool folder = (flags & O_DIRECTORY) != 0;
        if (Fails(folder ? Step::OpenFolder : Step::OpenTemporary)) {
            return -1;
        }
        const int fd = real_.Open(path, flags, mode);
        if (folder) {
            folderFd_ = fd;
        }
        return fd;
    }
    ssize_t Write(int fd, const void* bytes, size_t count) override {
        if (failing_ == Step::Write && partWritten_ && !partDone_ && count > 1) {
            partDone_ = true;
            taken.push_back(Step::Write);
            return real_.Write(fd, bytes, count / 2);
        }
        if (Fails(Step::Write)) {
            return -1;
        }
        return real_.Write(fd, bytes, count);
    }
    int Flush(int fd) override {
        return Fails(fd == folderFd_ ? Step::FlushFolder : Step::FlushTemporary) ? -1
                                                                                 : real_.Flush(fd);
    }
    int Close(int fd) override {
        // The descriptor is let go even when the close reports a failure, as the system does.
        const int closed = real_.Close(fd);
        return Fails(fd == folderFd_ ? Step::CloseFolder : Step::CloseTemporary) ? -1 : closed;
    }
    int Rename(const char* from, const char* to) override {
        return Fails(Step::Rename) ? -1 : real_.Rename(from, to);
    }

    std::vector<Step> taken;

  private:
    bool Fails(Step step) {
        taken.push_back(step);
        if (step != failing_) {
            return false;
        }
        errno = error_;
        return true;
    }

    DiskCalls& real_ = SystemDiskCalls();
    Step failing_;
    int error_;
    bool partWritten_;
    bool partDone_ = false;
    int folderFd_ = -1;
};

int OpenDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

const std::string kOld = "the old roster\r\nsecond line\r\n";
// Larger than one write of a filling disk, so a part of it can land.
const std::string kNew(70000, 'N');

TEST(DurableFileFaultsTest, ARewriteTakesEveryStepInOrder) {
    TempFolder folder;
    WriteBytes(folder / "players.dat", kOld);
    FaultyDisk disk(Step::None, 0, false);
    ASSERT_TRUE(ReplaceFileDurably(folder / "players.dat", folder / "data.tmp", kNew, disk));
    EXPECT_EQ(disk.taken, (std::vector<Step>{Step::OpenTemporary, Step::Write, Step::FlushTemporary,
                                             Step::CloseTemporary, Step::Rename, Step::OpenFolder,
                                             Step::FlushFolder, Step::CloseFolder}));
    EXPECT_EQ(ReadBytes(folder / "players.dat"), kNew);
}

struct Fault {
    Step step;
    int error;
    bool partWritten;
};

std::string FaultName(const ::testing::TestParamInfo<Fault>& info) {
    const int error = info.param.error;
    std::string name = std::string(StepName(info.param.step)) + "_" +
                       (error == ENOSPC   ? "disk_full"
                        : error == EINVAL ? "not_supported_here"
                        : error == EACCES ? "refused"
                                          : "io_error") +
                       (info.param.partWritten ? "_after_part" : "");
    for (char& c : name) {
        if (c == ' ') {
            c = '_';
        }
    }
    return name;
}

class DurableFileFaultTest : public ::testing::TestWithParam<Fault> {};

// Whichever step fails, and however, the file under the target's name is the old
// one or the new one, whole; no temporary file is left behind, no descriptor is
// left open, and a rewrite that cannot promise its bytes says so.
TEST_P(DurableFileFaultTest, TheFileIsAlwaysTheOldOneOrTheNewOneWhole) {
    const Fault fault = GetParam();
    TempFolder folder;
    const std::filesystem::path target = folder / "players.dat";
    WriteBytes(target, kOld);
    const int descriptorsBefore = OpenDescriptors();

    FaultyDisk disk(fault.step, fault.error, fault.partWritten);
    const FileResult result = ReplaceFileDurably(target, folder / "data.tmp", kNew, disk);

    EXPECT_EQ(OpenDescriptors(), descriptorsBefore) << "a descriptor was left open";
    EXPECT_FALSE(std::filesystem::exists(folder / "data.tmp"));
    // A file system with no way to sync a file has its bytes all the same.
    const bool fileRefusesSync = fault.step == Step::FlushTemporary && fault.error == EINVAL;
    const bool renamed = fault.step > Step::Rename || fileRefusesSync;
    EXPECT_EQ(ReadBytes(target), renamed ? kNew : kOld);
    // A folder whose entry may not have reached the disk is a failure to tell of;
    // a folder that would not close after its sync has done its work, and one
    // whose file system will not sync folders at all has taken the rename.
    const bool folderRefusesSync =
        (fault.step == Step::OpenFolder || fault.step == Step::FlushFolder) &&
        (fault.error == EINVAL || fault.error == EACCES);
    if (fault.step == Step::CloseFolder || folderRefusesSync || fileRefusesSync) {
        EXPECT_TRUE(result) << result.error().message();
    } else {
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), std::error_code(fault.error, std::generic_category()))
            << result.error().message();
    }
    EXPECT_TRUE(std::find(disk.taken.begin(), disk.taken.end(), fault.step) != disk.taken.end());
}

std::vector<Fault> EveryFault() {
    std::vector<Fault> faults;
    for (Step step : {Step::OpenTemporary, Step::Write, Step::FlushTemporary, Step::CloseTemporary,
                      Step::Rename, Step::OpenFolder, Step::FlushFolder, Step::CloseFolder}) {
        for (int error : {EIO, ENOSPC}) {
            faults.push_back({step, error, false});
        }
    }
    faults.push_back({Step::Write, ENOSPC, true});
    // Network and FUSE file systems that take a file's sync but not a folder's,
    // and those that take neither.
    faults.push_back({Step::FlushFolder, EINVAL, false});
    faults.push_back({Step::FlushTemporary, EINVAL, false});
    faults.push_back({Step::OpenFolder, EACCES, false});
    return faults;
}

INSTANTIATE_TEST_SUITE_P(EveryStep, DurableFileFaultTest, ::testing::ValuesIn(EveryFault()),
                         FaultName);

}  // namespace
}  // namespace zandrel

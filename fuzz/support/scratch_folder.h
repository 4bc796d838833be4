#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zandrel::fuzz {

// One folder for the whole run, in memory where the machine has /dev/shm so the
// readers' files cost no disk writes at many thousand inputs a second. It is
// removed when the run ends normally; a crashing run leaves it for inspection.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "zandrel-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    // The folder as the program keeps folders: with a '/' at the end.
    std::string slashed() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

// Shared by every input of a run.
inline ScratchFolder& Scratch() {
    static ScratchFolder folder;
    return folder;
}

}  // namespace zandrel::fuzz

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/disk_calls.h"
#include "common/file_result.h"

namespace zandrel {

// The largest data file the game reads or writes. Its files are small by nature
// (the top ten is 20 lines; a roster of thousands of players is well under a
// megabyte), so anything larger is damaged and is left alone.
inline constexpr std::size_t kMaxDataFileBytes = 2u << 20;

// The whole file as bytes. Only a regular file of at most kMaxDataFileBytes is
// read: a pipe, a device or a folder under the name, or a larger file, is
// refused at once without a byte read, so nothing under a data file's name can
// stall the game or fill its memory. `content` is filled only on success.
FileResult ReadFileBytes(const std::filesystem::path& file, std::string& content,
                         DiskCalls& disk = SystemDiskCalls());

// Puts `content` in place of `target` so that, whenever the power fails, the
// target holds either its old bytes or all of the new ones: the bytes go to
// `temporary` (same folder), reach the disk, and only then is it renamed over
// the target, and the rename itself is made to last. On any failure the target
// is untouched and the temporary file is removed. Content larger than
// kMaxDataFileBytes is refused, so the game never writes a file it would not
// read back.
FileResult ReplaceFileDurably(const std::filesystem::path& target,
                              const std::filesystem::path& temporary, std::string_view content,
                              DiskCalls& disk = SystemDiskCalls());

// The file a rewrite of `file` replaces: the end of its chain of symbolic links
// (the name itself when it is no link, or when the chain loops or runs too long).
std::filesystem::path FileAtEndOfLinks(const std::filesystem::path& file);

// Copies a file the same way, so a half-made copy is never left under the
// target's name. The copy keeps its source's modification time.
FileResult CopyFileDurably(const std::filesystem::path& source, const std::filesystem::path& target,
                           const std::filesystem::path& temporary);

// Makes the latest renames and removals in a folder survive a power failure.
// 0 when done, else the system's error number.
int SyncFolder(const std::filesystem::path& folder, DiskCalls& disk = SystemDiskCalls());

}  // namespace zandrel

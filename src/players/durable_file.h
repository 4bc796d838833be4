#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// The whole file as bytes, or nothing when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);

// Puts `content` in place of `target` so that, whenever the power fails, the
// target holds either its old bytes or all of the new ones: the bytes go to
// `temporary` (same folder), reach the disk, and only then is it renamed over
// the target, and the rename itself is made to last. On any failure the target
// is untouched, the temporary file is removed and the result is false.
bool ReplaceFileDurably(const std::filesystem::path& target, const std::filesystem::path& temporary,
                        std::string_view content);

// Copies a file the same way, so a half-made copy is never left under the
// target's name.
bool CopyFileDurably(const std::filesystem::path& source, const std::filesystem::path& target,
                     const std::filesystem::path& temporary);

// Makes the latest renames and removals in a folder survive a power failure.
bool SyncFolder(const std::filesystem::path& folder);

}  // namespace zandrel

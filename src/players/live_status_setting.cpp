/*
 * Keeps one on/off choice in a small file, on when the file cannot be read.
 */
#include "players/live_status_setting.h"

#include <string>

#include "common/durable_file.h"

namespace zandrel {

bool ReadLiveStatusSetting(const std::filesystem::path& dataFolder) {
    std::string content;
    if (!ReadFileBytes(dataFolder / kLiveStatusFile, content)) {
        return true;
    }
    // Only these exact four bytes mean off, so "off" without its newline reads as on;
    // SaveLiveStatusSetting must keep writing them.
    return content != "off\n";
}

FileResult SaveLiveStatusSetting(const std::filesystem::path& dataFolder, bool on) {
    const std::filesystem::path target = FileAtEndOfLinks(dataFolder / kLiveStatusFile);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    return ReplaceFileDurably(target, temporary, on ? "on\n" : "off\n");
}

}  // namespace zandrel

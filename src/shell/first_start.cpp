/*
 * Detects the first start by creating a marker file in the data folder. A relative folder is
 * refused, since it would depend on the working directory.
 */
#include "shell/first_start.h"

#include <filesystem>
#include <fstream>

namespace zandrel {

namespace fs = std::filesystem;

bool ClaimFirstStart(const std::string& dataFolder) {
    if (dataFolder.empty() || !fs::path(dataFolder).is_absolute()) {
        return false;
    }
    const fs::path marker = fs::path(dataFolder) / kFirstStartMarkerName;
    std::error_code error;
    if (fs::exists(marker, error) || error) {
        return false;
    }
    std::ofstream out(marker, std::ios::binary | std::ios::trunc);
    out << "Zandrel has started on this computer.\n";
    out.close();
    // Checked after closing, because buffered text may fail to reach the disk only then.
    return !out.fail() && fs::exists(marker, error);
}

}  // namespace zandrel

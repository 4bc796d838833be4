/*
 * Writes the top ten, or its defaults, and passes the outcome to the storage reporter.
 */
#include "scoring/top_ten_saves.h"

#include "players/storage_problem_reporter.h"
#include "scoring/top_ten.h"

namespace zandrel {

namespace {
constexpr const char* kTopTenSaveKey = "topten";
}

bool SaveTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                       const TopTenList& list) {
    // The folder and list are captured by value, so a later repeat does not depend on the caller's
    // objects.
    return SaveThrough(storage, StoredData::TopTen, kTopTenSaveKey,
                       [dataFolder, list] { return SaveTopTen(dataFolder, list); });
}

bool ResetTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder) {
    const FileResult written = WriteDefaultTopTen(dataFolder);
    // Without a reporter the caller gets just the outcome of the write.
    if (storage == nullptr) {
        return static_cast<bool>(written);
    }
    if (written) {
        storage->Forget(kTopTenSaveKey);
    }
    return storage->Check(StoredData::TopTen, written);
}

}  // namespace zandrel

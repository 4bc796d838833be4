/*
 * Writes the high scores file and passes the outcome to the run's StorageProblemReporter. Saving
 * and creating hand SaveThrough a write to call, while a reset writes at once and reports
 * afterwards. All use one key, so a reset can drop a waiting save.
 */
#include "scoring/top_ten_saves.h"

#include "common/translation.h"
#include "players/storage_problem_reporter.h"
#include "scoring/top_ten.h"

namespace zandrel {

namespace {
constexpr const char* kTopTenSaveKey = "topten";
}

bool SaveTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                       const TopTenList& list) {
    // The lambda holds its own copies, so a later run writes the list as it stood at this call.
    return SaveThrough(storage, StoredData::TopTen, kTopTenSaveKey,
                       [dataFolder, list] { return SaveTopTen(dataFolder, list); });
}

bool CreateTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                         TopTenList& list, DiskCalls& disk) {
    // A fresh list also replaces `loaded`, so an earlier failed load no longer makes SaveTopTen
    // refuse.
    list = DefaultTopTen();
    return SaveThrough(storage, StoredData::TopTen, kTopTenSaveKey,
                       [dataFolder, &disk] { return WriteDefaultTopTen(dataFolder, disk); });
}

bool ResetTopTenThrough(StorageProblemReporter* storage, const std::string& dataFolder,
                        TopTenList& list) {
    if (!list.loaded) {
        if (storage != nullptr) {
            storage->CheckRequest(list.loaded,
                                  Translate("zandrel::TopTenSaves",
                                            "The high scores were not reset: the game does not "
                                            "write over a high scores file it could not read."),
                                  Translate("zandrel::TopTenSaves", "High Scores Not Reset"));
        }
        return false;
    }
    const FileResult written = WriteDefaultTopTen(dataFolder);
    // Read back even after a failed write, so that the rows come from the file and not from
    // defaults that never reached it.
    LoadTopTen(dataFolder, list);
    if (storage == nullptr) {
        return static_cast<bool>(written);
    }
    if (written) {
        storage->Forget(kTopTenSaveKey);
    }
    return storage->Check(StoredData::TopTen, written);
}

}  // namespace zandrel

#include "common/file_result.h"

#include <cerrno>
#include <string>

#include "common/translation.h"

namespace zandrel {

namespace {

class DataFileErrorCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "zandrel data file"; }
    // Shown to the player as the reason a data file failed, after "Reason: ".
    std::string message(int condition) const override {
        switch (static_cast<DataFileError>(condition)) {
            case DataFileError::NotARegularFile:
                //: Why a data file failed; follows "Reason: ".
                return Translate("zandrel::DataFileError", "Not a regular file");
            case DataFileError::TooLarge:
                //: Why a data file failed; follows "Reason: ".
                return Translate("zandrel::DataFileError", "File larger than the game ever writes");
            case DataFileError::UnstorableRecord:
                //: Why a data file failed; follows "Reason: ".
                return Translate("zandrel::DataFileError", "A record the file cannot hold");
            case DataFileError::DatabaseBusy:
                //: Why the history database failed; follows "Reason: ".
                return Translate("zandrel::DataFileError",
                                 "Another program is using the history database");
            case DataFileError::DatabaseRefused:
                //: Why the history database failed; follows "Reason: ".
                return Translate("zandrel::DataFileError",
                                 "The history database refused the change");
        }
        //: Why a data file failed; follows "Reason: ".
        return Translate("zandrel::DataFileError", "Unknown data file error");
    }
};

}  // namespace

const std::error_category& DataFileCategory() {
    static const DataFileErrorCategory category;
    return category;
}

std::error_code make_error_code(DataFileError error) {
    return {static_cast<int>(error), DataFileCategory()};
}

FileResult FileResult::FromErrno(std::filesystem::path file) {
    // An error number of 0 would read as success; a failure always has a reason.
    const int error = errno != 0 ? errno : EIO;
    return {std::move(file), std::error_code(error, std::generic_category())};
}

}  // namespace zandrel

/*
 * Turns data file failures into std::error_code values, so the game's own reasons and the system's
 * travel in one type. DataFileError numbers are paired with a category that words them, while
 * FromErrno pairs errno with the generic category.
 */
#include "players/file_result.h"

#include <cerrno>
#include <string>

namespace zandrel {

namespace {

class DataFileErrorCategory : public std::error_category {
  public:
    const char* name() const noexcept override { return "zandrel data file"; }
    std::string message(int condition) const override {
        switch (static_cast<DataFileError>(condition)) {
            case DataFileError::NotARegularFile:
                return "Not a regular file";
            case DataFileError::TooLarge:
                return "File larger than the game ever writes";
            case DataFileError::UnstorableRecord:
                return "A record the file cannot hold";
        }
        return "Unknown data file error";
    }
};

}  // namespace

const std::error_category& DataFileCategory() {
    // One object serves every caller: error codes compare their categories by address, so a second
    // instance would make equal errors differ.
    static const DataFileErrorCategory category;
    return category;
}

std::error_code make_error_code(DataFileError error) {
    return {static_cast<int>(error), DataFileCategory()};
}

// Must come right after the failing call, since a later one may overwrite errno.
FileResult FileResult::FromErrno(std::filesystem::path file) {
    // An error number of 0 would read as success; a failure always has a reason.
    const int error = errno != 0 ? errno : EIO;
    return {std::move(file), std::error_code(error, std::generic_category())};
}

}  // namespace zandrel

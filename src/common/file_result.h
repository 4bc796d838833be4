#pragma once

#include <filesystem>
#include <system_error>
#include <type_traits>

namespace zandrel {

// The ways a data file is refused although the system would hand it over:
// something other than a plain file under its name (a pipe would block the game
// for ever), more bytes than the game ever writes, or a record that no line of
// the roster would give back (a name with a code the cipher folds, read from a
// damaged line). The history database adds its own: another program holding it
// past the wait, and a refusal the system gave no reason of its own for.
enum class DataFileError {
    NotARegularFile = 1,
    TooLarge,
    UnstorableRecord,
    DatabaseBusy,
    DatabaseRefused
};

const std::error_category& DataFileCategory();
std::error_code make_error_code(DataFileError error);

// How one read or write of a data file went: done, or which file failed and why
// (the system's error number, or a DataFileError). True when done.
class FileResult {
  public:
    FileResult() = default;
    FileResult(std::filesystem::path file, std::error_code error)
        : file_(std::move(file)), error_(error) {}

    // The failure the system reported in errno just now.
    static FileResult FromErrno(std::filesystem::path file);

    explicit operator bool() const { return !error_; }
    const std::filesystem::path& file() const { return file_; }
    const std::error_code& error() const { return error_; }

  private:
    std::filesystem::path file_;
    std::error_code error_;
};

}  // namespace zandrel

template <>
struct std::is_error_code_enum<zandrel::DataFileError> : std::true_type {};

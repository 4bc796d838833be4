/*
 * Checks reading a whole data file and replacing one, using real files in temporary folders. The
 * read cases plant one thing under the name, call ReadFileBytes once and compare the error, the
 * reported path and the length of the content. The replace cases judge ReplaceFileDurably by its
 * result together with what is left on disk: the bytes under the target name, the temporary file,
 * and any links on the way to the target.
 */
#include "common/durable_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "players/temp_folder.h"

namespace zandrel {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

struct ReadCase {
    const char* label;
    // Puts the entry under test at the given path; the Missing case leaves the path empty.
    std::function<void(const std::filesystem::path&)> plant;
    // A default-constructed code means success, so one EXPECT_EQ serves the good and the bad rows
    // alike.
    std::error_code expected;
    // Looked at only when the read succeeds; the failing rows just fill it with 0.
    std::size_t bytes;
};

class ReadFileBytesTest : public ::testing::TestWithParam<ReadCase> {
  protected:
    TempFolder folder;
};

TEST_P(ReadFileBytesTest, ReadsOnlyRegularFilesUpToTheBound) {
    const std::filesystem::path file = folder / "players.dat";
    GetParam().plant(file);
    // Filled beforehand so that a failed read which cleared or partly filled the string would
    // show: after an error its length must still be 9.
    std::string content = "untouched";
    const FileResult read = ReadFileBytes(file, content);
    EXPECT_EQ(read.error(), GetParam().expected) << read.error().message();
    EXPECT_EQ(read.file(), read ? std::filesystem::path() : file);
    EXPECT_EQ(content.size(), read ? GetParam().bytes : std::string("untouched").size());
}

// The bound is inclusive: kMaxDataFileBytes line feeds are read in full, and one more gives
// TooLarge.
INSTANTIATE_TEST_SUITE_P(
    Planted, ReadFileBytesTest,
    ::testing::Values(
        ReadCase{"Empty", [](const auto& f) { WriteBytes(f, ""); }, {}, 0},
        ReadCase{"AtTheBound",
                 [](const auto& f) { WriteBytes(f, std::string(kMaxDataFileBytes, '\n')); },
                 {},
                 kMaxDataFileBytes},
        ReadCase{"OneByteOver",
                 [](const auto& f) { WriteBytes(f, std::string(kMaxDataFileBytes + 1, '\n')); },
                 DataFileError::TooLarge, 0},
        ReadCase{"Pipe", [](const auto& f) { mkfifo(f.c_str(), 0644); },
                 DataFileError::NotARegularFile, 0},
        ReadCase{"Folder", [](const auto& f) { std::filesystem::create_directory(f); },
                 DataFileError::NotARegularFile, 0},
        ReadCase{"Missing", [](const auto&) {},
                 std::make_error_code(std::errc::no_such_file_or_directory), 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ReplaceFileDurablyTest, NeverWritesWhatItWouldNotReadBack) {
    TempFolder folder;
    WriteBytes(folder / "players.dat", "old\r\n");
    // One byte more than ReadFileBytes accepts. Writing it would leave a file the game could not
    // load again, so the old roster has to survive.
    const FileResult written = ReplaceFileDurably(folder / "players.dat", folder / "data.tmp",
                                                  std::string(kMaxDataFileBytes + 1, 'x'));
    EXPECT_EQ(written.error(), DataFileError::TooLarge);
    EXPECT_EQ(testing::ReadBytes(folder / "players.dat"), "old\r\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "data.tmp"));
}

TEST(ReplaceFileDurablyTest, AFailedWriteSaysWhichFileAndWhy) {
    TempFolder folder;
    WriteBytes(folder / "players.dat", "old\r\n");
    // Something in the way of the temporary file: the write cannot even begin.
    std::filesystem::create_directory(folder / "data.tmp");
    const FileResult written =
        ReplaceFileDurably(folder / "players.dat", folder / "data.tmp", "new\r\n");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(), std::make_error_code(std::errc::is_a_directory));
    // The obstacle is at the temporary name, so that path is reported and not the target's.
    EXPECT_EQ(written.file(), folder / "data.tmp");
    EXPECT_EQ(testing::ReadBytes(folder / "players.dat"), "old\r\n");
}

TEST(ReplaceFileDurablyTest, APipeUnderTheTemporaryNameDoesNotHoldTheWriteUp) {
    TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "data.tmp").c_str(), 0644), 0);
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the call
    // must come back with a failure instead of hanging.
    EXPECT_FALSE(ReplaceFileDurably(folder / "players.dat", folder / "data.tmp", "new\r\n"));
    // The stray pipe is cleared away, so the next write goes through.
    EXPECT_TRUE(ReplaceFileDurably(folder / "players.dat", folder / "data.tmp", "new\r\n"));
    EXPECT_EQ(testing::ReadBytes(folder / "players.dat"), "new\r\n");
}

// A player who keeps the roster on another drive through a link keeps it there:
// the file the link leads to gets the new bytes, and the link stays a link.
TEST(ReplaceFileDurablyTest, WritesThroughASymbolicLink) {
    TempFolder data;
    TempFolder elsewhere;
    WriteBytes(elsewhere / "kept.dat", "old\r\n");
    // Two links in a row: players.dat leads to middle.dat, which leads to kept.dat in the other
    // folder. Stopping after the first would replace middle.dat itself.
    std::filesystem::create_symlink(elsewhere / "kept.dat", data / "middle.dat");
    // A relative link, resolved from the folder it lies in.
    std::filesystem::create_symlink("middle.dat", data / "players.dat");

    ASSERT_TRUE(ReplaceFileDurably(data / "players.dat", data / "data.tmp", "new\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "players.dat"));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "middle.dat"));
    EXPECT_EQ(testing::ReadBytes(elsewhere / "kept.dat"), "new\r\n");
    EXPECT_FALSE(std::filesystem::exists(data / "data.tmp"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere / "data.tmp"));
}

TEST(ReplaceFileDurablyTest, ALinkToNothingYetGetsItsFileCreated) {
    TempFolder data;
    TempFolder elsewhere;
    // A symbolic link may point at a name that does not exist, so the missing target must not be
    // taken for an error.
    std::filesystem::create_symlink(elsewhere / "new.dat", data / "topten.dat");
    ASSERT_TRUE(ReplaceFileDurably(data / "topten.dat", data / "topten.tmp", "rows\r\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(data / "topten.dat"));
    EXPECT_EQ(testing::ReadBytes(elsewhere / "new.dat"), "rows\r\n");
}

}  // namespace
}  // namespace zandrel

/*
 * Starts real programs through QtDesktopLauncher to check what reaches them and that a failed
 * start is reported as false. The started script runs on its own after StartProgram returns, so
 * the test learns the outcome from a report the script leaves in its starting folder.
 */
#include "shell/qt/qt_desktop_launcher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <string>

#include "players/temp_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A stand-in updater that writes down how many arguments it got, the first one
// and the folder it was started in.
void WriteReportingProgram(const fs::path& file) {
    // The report is written under another name and then renamed, so a reader that waits for
    // report.txt to exist does not catch it half written.
    testing::WriteBytes(file,
                        "#!/bin/sh\n"
                        "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > \"$(pwd)/report.tmp\"\n"
                        "mv \"$(pwd)/report.tmp\" \"$(pwd)/report.txt\"\n");
    fs::permissions(file, fs::perms::owner_all);
}

std::string WaitForReport(const fs::path& report) {
    QElapsedTimer clock;
    clock.start();
    // Gives up after ten seconds, so a program that never reports fails the test instead of
    // hanging it.
    while (!fs::exists(report) && clock.elapsed() < 10000) {
        QThread::msleep(10);
    }
    return testing::ReadBytes(report);
}

TEST(QtDesktopLauncher, ArgumentReachesTheProgramWholeAndUnread) {
    TempFolder folder;
    WriteReportingProgram(folder / "s-update");
    const std::string argument =
        "123 | https://x.example.org/update/v1.rtf | 1.0.0 | Zan drel "
        "$(touch injected) `touch injected`; touch injected";
    QtDesktopLauncher launcher;
    ASSERT_TRUE(launcher.StartProgram(folder.slashed() + "s-update", {argument}, folder.slashed()));
    EXPECT_EQ(WaitForReport(folder / "report.txt"),
              "1\n" + argument + "\n" + folder.path().string() + "\n");
    // Had a shell read the argument, its touch commands would have left this file in the starting
    // folder.
    EXPECT_FALSE(fs::exists(folder / "injected"));
}

TEST(QtDesktopLauncher, MissingProgramDoesNotStart) {
    TempFolder folder;
    QtDesktopLauncher launcher;
    EXPECT_FALSE(launcher.StartProgram(folder.slashed() + "s-update", {"x"}, folder.slashed()));
}

TEST(QtDesktopLauncher, ProgramThatCannotRunDoesNotStart) {
    TempFolder folder;
    testing::WriteBytes(folder / "s-update", "not a program");
    // Readable and writable but not executable, so the file is found and yet cannot be started.
    fs::permissions(folder / "s-update", fs::perms::owner_read | fs::perms::owner_write);
    QtDesktopLauncher launcher;
    EXPECT_FALSE(launcher.StartProgram(folder.slashed() + "s-update", {"x"}, folder.slashed()));
}

}  // namespace
}  // namespace zandrel

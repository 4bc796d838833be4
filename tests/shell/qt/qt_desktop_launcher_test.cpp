/*
 * Checks the launcher with real processes: small shell scripts written into a temporary folder
 * play the updater and the desktop's page opener. The scripts write down the arguments they were
 * given, and the tests read those files back to see that a text arrived as one argument,
 * unchanged. Programs are started without waiting for them, so the updater test has to wait for
 * its report, while the file from the opener is read as soon as OpenPage returns. Files that
 * should not exist show that a command hidden in an argument was not run, or that the opener was
 * not started.
 */
#include "shell/qt/qt_desktop_launcher.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <filesystem>
#include <ostream>
#include <string>

#include "players/temp_folder.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A stand-in updater that writes down how many arguments it got, the first one
// and the folder it was started in.
void WriteReportingProgram(const fs::path& file) {
    testing::WriteBytes(file,
                        "#!/bin/sh\n"
                        "printf '%s\\n' \"$#\" \"$1\" \"$(pwd)\" > \"$(pwd)/report.tmp\"\n"
                        "mv \"$(pwd)/report.tmp\" \"$(pwd)/report.txt\"\n");
    // Without the execute permission the script could not be started.
    fs::permissions(file, fs::perms::owner_all);
}

std::string WaitForReport(const fs::path& report) {
    QElapsedTimer clock;
    clock.start();
    // Looks every 10 milliseconds, and gives up after 10 seconds so that a program that did not
    // start cannot hang the test.
    while (!fs::exists(report) && clock.elapsed() < 10000) {
        QThread::msleep(10);
    }
    return testing::ReadBytes(report);
}

TEST(QtDesktopLauncher, ArgumentReachesTheProgramWholeAndUnread) {
    TempFolder folder;
    WriteReportingProgram(folder / "s-update");
    // Spaces, bars, $( ), backticks and a semicolon would be split or run by a shell. The touch
    // commands would then leave a file called "injected" in the folder the program is started in.
    const std::string argument =
        "123 | https://x.example.org/update/v1.rtf | 1.0.0 | Zan drel "
        "$(touch injected) `touch injected`; touch injected";
    QtDesktopLauncher launcher;
    ASSERT_TRUE(launcher.StartProgram(folder.slashed() + "s-update", {argument}, folder.slashed()));
    // The count of 1 shows that the text was not split. The folder is passed with a slash at its
    // end, but the script's pwd prints it without one.
    EXPECT_EQ(WaitForReport(folder / "report.txt"),
              "1\n" + argument + "\n" + folder.path().string() + "\n");
    // Looked for after the report has come, when the program has certainly run.
    EXPECT_FALSE(fs::exists(folder / "injected"));
}

TEST(QtDesktopLauncher, MissingProgramDoesNotStart) {
    TempFolder folder;
    QtDesktopLauncher launcher;
    // The folder exists but nothing was written into it, so the failure is about the program and
    // not the working folder.
    EXPECT_FALSE(launcher.StartProgram(folder.slashed() + "s-update", {"x"}, folder.slashed()));
}

TEST(QtDesktopLauncher, ProgramThatCannotRunDoesNotStart) {
    TempFolder folder;
    testing::WriteBytes(folder / "s-update", "not a program");
    // The file is there but may not be executed, which has to be told to the caller just as a
    // missing file is.
    fs::permissions(folder / "s-update", fs::perms::owner_read | fs::perms::owner_write);
    QtDesktopLauncher launcher;
    EXPECT_FALSE(launcher.StartProgram(folder.slashed() + "s-update", {"x"}, folder.slashed()));
}

// A stand-in for the desktop's opener: writes down its arguments, one a line, then ends
// with `status` after `seconds`.
std::string WriteOpener(const TempFolder& folder, int status, int seconds = 0) {
    const fs::path file = folder / "opener";
    // The path of the output file is written into the script, so it does not matter which folder
    // the opener is started in. The arguments are written before the sleep, so they can be read
    // even while the script is still running. With status 3 and one address it writes 1 and the
    // address, then ends with 3.
    testing::WriteBytes(file,
                        "#!/bin/sh\n"
                        "printf '%s\\n' \"$#\" \"$@\" > \"" +
                            (folder / "opened.txt").string() +
                            "\"\n"
                            "sleep " +
                            std::to_string(seconds) + "\nexit " + std::to_string(status) + "\n");
    fs::permissions(file, fs::perms::owner_all);
    return file.string();
}

// status and seconds set how the opener ends and how long it takes; opened is what OpenPage should
// then return.
struct OpenerCase {
    const char* name;
    int status;
    int seconds;
    bool opened;
};

// GoogleTest finds this by its name and parameter type and prints the case name in messages in
// place of the raw bytes of the struct.
void PrintTo(const OpenerCase& c, std::ostream* out) {
    *out << c.name;
}

class OpenerAnswer : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(OpenerAnswer, PageCountsAsOpenedOnlyWhenTheOpenerSaysSo) {
    TempFolder folder;
    QtDesktopLauncher launcher(
        QString::fromStdString(WriteOpener(folder, GetParam().status, GetParam().seconds)));
    const std::string page = "file://" + folder.slashed() + "help/de/history.htm";
    EXPECT_EQ(launcher.OpenPage(page), GetParam().opened);
    // Holds for the failing cases too: the opener did get the whole address, and its exit status
    // is what decided the answer.
    EXPECT_EQ(testing::ReadBytes(folder / "opened.txt"), "1\n" + page + "\n");
}

// The statuses 3 and 4 come at once and count as failures. The last case ends with 1, also a
// failure status, yet counts as opened because the opener keeps running for 6 seconds first.
INSTANTIATE_TEST_SUITE_P(Table, OpenerAnswer,
                         ::testing::Values(OpenerCase{"Opened", 0, 0, true},
                                           // As xdg-open ends when it has no way to open a page.
                                           OpenerCase{"NoMethodAvailable", 3, 0, false},
                                           OpenerCase{"NoBrowserFound", 4, 0, false},
                                           // A browser run in the opener's own place.
                                           OpenerCase{"BrowserInTheForeground", 1, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtDesktopLauncher, AddressReachesTheOpenerAsOneArgumentUnread) {
    TempFolder folder;
    QtDesktopLauncher launcher(QString::fromStdString(WriteOpener(folder, 0)));
    // The %20 and %60 have to reach the opener still encoded, and the $( ) and semicolon must not
    // be taken as commands.
    const std::string page =
        "file://" + folder.slashed() + "$(touch%20injected);touch%20injected%60x%60.htm";
    EXPECT_TRUE(launcher.OpenPage(page));
    EXPECT_EQ(testing::ReadBytes(folder / "opened.txt"), "1\n" + page + "\n");
    EXPECT_FALSE(fs::exists(folder / "injected"));
}

TEST(QtDesktopLauncher, NoOpenerOrAnAddressThatIsNoPageOpensNothing) {
    TempFolder folder;
    QtDesktopLauncher missing(QString::fromStdString(folder.slashed() + "no-opener"));
    EXPECT_FALSE(missing.OpenPage("https://games.example.org/history.htm"));
    QtDesktopLauncher launcher(QString::fromStdString(WriteOpener(folder, 0)));
    // This would be read by an opener as an option and not as something to open.
    EXPECT_FALSE(launcher.OpenPage("--help"));
    EXPECT_FALSE(launcher.OpenPage("javascript:alert(1)"));
    // The opener writes this file whenever it runs, so its absence shows that both texts were
    // turned down before it was started.
    EXPECT_FALSE(fs::exists(folder / "opened.txt"));
}

}  // namespace
}  // namespace zandrel

#include "shell/update_check.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <utility>

#include "common/effects.h"
#include "common/translation.h"
#include "shell/desktop_launcher.h"

namespace zandrel {

namespace fs = std::filesystem;

namespace {

MessageRequest AdministratorMessage() {
    //: Keep the two blanks at the end.
    return Notice(Translate("zandrel::UpdateCheck",
                            "ERROR: Although some updates may exist, you must be logged in "
                            "as an 'Administrator' of this system to make any updates.  "
                            "Please log in as a system 'Administrator' and try again.  "),
                  Translate("zandrel::UpdateCheck", "Administrator Privileges Error"),
                  MessageIcon::Critical);
}

// `greeting` names the program and its version with "%1" and "%2".
MessageRequest VersionCheckQuestion(const std::string& greeting, const ProgramIdentity& program) {
    //: Follows the line "You currently have (program) version (number)". 'Yes' and 'No' name the
    //: message's buttons: use the names the buttons have in the language. Carriage returns break
    //: the lines.
    const std::string advice = Translate(
        "zandrel::UpdateCheck",
        "Your web browser should be pointing to information showing the most recent updates.  "
        "If there is a later version of the program with updates or new features that you would "
        "like, you are encouraged to download and install that version before continuing.\r\r"
        "Select 'Yes' if you are satisfied with the version you have and wish to continue "
        "now.  Select 'No' if you do not have the latest version and wish to download "
        "and install the latest version before your continue.");
    return Question(
        WithArguments(greeting, {program.productName, program.versionText}) + "\r\r" + advice,
        Translate("zandrel::UpdateCheck", "Version Check"));
}

MessageRequest BrowserErrorMessage(const std::string& historyPage) {
    //: %1 is the address of the page of the game's releases.
    return Notice(
        WithArguments(
            Translate(
                "zandrel::UpdateCheck",
                "An error occured trying to launch your web browser.  This problem is likely "
                "because your system does not have a default web browser set up, or "
                "you are not connected to the Internet.  It is recommended you try to correct the "
                "problem and then try again.  Otherwise, you will need to manually launch your "
                "browser "
                "and/or connect to the Internet and then go to %1"),
            {historyPage}),
        Translate("zandrel::UpdateCheck", "Error Launching Browser"), MessageIcon::Critical);
}

std::string WriteTestStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace

bool ProgramFolderIsWritable(const std::string& appFolder, const std::string& stamp) {
    // A relative folder would test, and later start, whatever lies in the current folder.
    if (appFolder.empty() || !fs::path(appFolder).is_absolute()) {
        return false;
    }
    const fs::path testFile = fs::path(appFolder) / kWriteTestName;
    bool written = false;
    {
        std::ofstream out(testFile, std::ios::binary | std::ios::trunc);
        out << stamp;
        out.close();
        written = !out.fail();
    }
    std::error_code error;
    // A test file left behind by an earlier run must not pass for this one: the
    // write itself has to succeed.
    written = written && fs::is_regular_file(testFile, error);
    fs::remove(testFile, error);
    return written;
}

bool UpdaterInstalled(const std::string& appFolder) {
    if (appFolder.empty() || !fs::path(appFolder).is_absolute()) {
        return false;
    }
    std::error_code error;
    return fs::is_regular_file(fs::path(appFolder) / kUpdaterName, error);
}

UpdateCheck::UpdateCheck(UpdateSite site, ProgramIdentity program, std::string appFolder,
                         Effects& effects, DesktopLauncher& desktop, std::string language)
    : site_(std::move(site)),
      program_(std::move(program)),
      appFolder_(std::move(appFolder)),
      language_(std::move(language)),
      effects_(effects),
      desktop_(desktop) {}

AfterUpdateCheck UpdateCheck::CheckForUpdates() {
    //: Opens the message that follows a check for updates from the menu: %1 is the program's
    //: name, %2 its version number. Means the same as "You currently have %1 version %2".
    return Check(Translate("zandrel::UpdateCheck", "You current have %1 version %2"));
}

AfterUpdateCheck UpdateCheck::UpdateStalenessPrompt(const StalenessFacts& facts) {
    const auto question = StalenessQuestion(program_, facts);
    if (!question || effects_.ShowMessage(*question) != MessageAnswer::Yes) {
        return AfterUpdateCheck::GoOn;
    }
    //: Opens the message that follows a check for updates offered at start: %1 is the program's
    //: name, %2 its version number.
    return Check(Translate("zandrel::UpdateCheck", "You currently have %1 version %2"));
}

AfterUpdateCheck UpdateCheck::Check(const std::string& greeting) {
    // A packaged install has no updater: its updates come through the system's
    // software centre, which the release history says.
    if (!UpdaterInstalled(appFolder_)) {
        return ShowReleaseHistory(greeting);
    }
    if (!ProgramFolderIsWritable(appFolder_, WriteTestStamp())) {
        effects_.ShowMessage(AdministratorMessage());
        return AfterUpdateCheck::GoOn;
    }
    if (desktop_.StartProgram(appFolder_ + kUpdaterName, {UpdaterParameterText(site_, program_)},
                              appFolder_)) {
        return AfterUpdateCheck::EndProgram;
    }
    return ShowReleaseHistory(greeting);
}

AfterUpdateCheck UpdateCheck::ShowReleaseHistory(const std::string& greeting) {
    const std::string page = ReleaseHistoryAddress(site_, appFolder_, language_);
    if (desktop_.OpenPage(page)) {
        return effects_.ShowMessage(VersionCheckQuestion(greeting, program_)) == MessageAnswer::No
                   ? AfterUpdateCheck::EndProgram
                   : AfterUpdateCheck::GoOn;
    }
    effects_.ShowMessage(BrowserErrorMessage(page));
    return AfterUpdateCheck::GoOn;
}

}  // namespace zandrel

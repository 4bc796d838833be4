#pragma once

#include <string>

#include "shell/staleness.h"
#include "shell/update_site.h"

namespace zandrel {

class DesktopLauncher;
class Effects;

// The updater lives beside the program and replaces it, so it must be started
// from there and the program must make way for it.
inline constexpr const char* kUpdaterName = "s-update";
inline constexpr const char* kWriteTestName = "su-test.tmp";

// What the caller does once the check is over.
enum class AfterUpdateCheck {
    GoOn,        // back to where the check was started
    EndProgram,  // the updater is running, or the player went to download a newer version
};

// True when a file can be written, read back as there, and removed again in the
// program folder: the updater will have to replace files there. `stamp` is what
// the test file holds meanwhile.
bool ProgramFolderIsWritable(const std::string& appFolder, const std::string& stamp);

// True when the updater lies in the program folder, as only in a folder the
// player installed by hand.
bool UpdaterInstalled(const std::string& appFolder);

// The look for a newer version: hand over to the updater in the program folder,
// or where there is none or it fails to start, show the release history in the browser.
class UpdateCheck {
  public:
    // `appFolder` is the program's own folder, ending with '/'; `language` the player's
    // ("de"), whose release history is opened where the help has one, empty for English.
    UpdateCheck(UpdateSite site, ProgramIdentity program, std::string appFolder, Effects& effects,
                DesktopLauncher& desktop, std::string language = {});

    // The player's command.
    AfterUpdateCheck CheckForUpdates();

    // The start-up offer: asks only when the program file is old, and on Yes
    // checks as the command does.
    AfterUpdateCheck UpdateStalenessPrompt(const StalenessFacts& facts);

  private:
    // `greeting` opens the question asked once the browser shows the history, in the
    // player's language, naming the program and its version with "%1" and "%2".
    AfterUpdateCheck Check(const std::string& greeting);
    AfterUpdateCheck ShowReleaseHistory(const std::string& greeting);

    UpdateSite site_;
    ProgramIdentity program_;
    std::string appFolder_;
    std::string language_;
    Effects& effects_;
    DesktopLauncher& desktop_;
};

}  // namespace zandrel

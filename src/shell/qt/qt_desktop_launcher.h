#pragma once

#include <sys/types.h>

#include <QString>
#include <vector>

#include "shell/desktop_launcher.h"

namespace zandrel {

// Starts programs as a separate process with an argument list (no shell ever
// reads them) and opens pages through the desktop's opener, which hands them to
// the player's default browser.
class QtDesktopLauncher : public DesktopLauncher {
  public:
    // `opener` is the desktop's program that opens an address: a name looked for on the
    // search path, or an absolute path.
    explicit QtDesktopLauncher(QString opener = QStringLiteral("xdg-open"));

    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    // True once the opener has said it opened the page (it ended with status 0), or
    // while it still runs after a few seconds: some openers run the browser in their
    // own place until it closes.
    bool OpenPage(const std::string& address) override;

  private:
    void ReapEndedOpeners();

    QString opener_;
    std::vector<pid_t> openersStillRunning_;
};

}  // namespace zandrel

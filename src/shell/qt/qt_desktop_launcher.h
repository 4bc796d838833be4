#pragma once

#include "shell/desktop_launcher.h"

namespace zandrel {

// Starts programs as a separate process with an argument list (no shell ever
// reads them) and opens pages through the desktop's default browser.
class QtDesktopLauncher : public DesktopLauncher {
  public:
    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    bool OpenPage(const std::string& address) override;
};

}  // namespace zandrel

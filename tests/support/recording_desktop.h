#pragma once

#include <string>
#include <vector>

#include "shell/desktop_launcher.h"

namespace zandrel::testing {

// Records every program started and page opened, and answers whether each one
// "started" as the test decides.
class RecordingDesktop : public DesktopLauncher {
  public:
    struct Start {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
    };

    bool programsStart = false;
    bool pagesOpen = false;

    bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    bool OpenPage(const std::string& address) override;

    const std::vector<Start>& starts() const { return starts_; }
    const std::vector<std::string>& pages() const { return pages_; }

  private:
    std::vector<Start> starts_;
    std::vector<std::string> pages_;
};

}  // namespace zandrel::testing

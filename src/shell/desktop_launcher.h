#pragma once

#include <string>
#include <vector>

namespace zandrel {

// The two ways the program reaches outside itself: starting another program and
// opening a web page. The program goes through the desktop; tests record the
// calls and decide whether each one "started".
class DesktopLauncher {
  public:
    virtual ~DesktopLauncher() = default;
    // Starts `program` (an absolute path) with exactly `arguments`, never through a
    // shell, in `workingFolder`, without waiting for it. False when it did not start.
    virtual bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
    // Opens `address` in the desktop's default browser. False when none started.
    virtual bool OpenPage(const std::string& address) = 0;
};

}  // namespace zandrel

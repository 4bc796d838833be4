#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"

namespace zandrel::harness {

// An X server of the caller's own, without a screen, and a player's hands on it:
// keys typed into whichever window has the focus, found by its title.
class VirtualDesktop {
  public:
    // Starts Xvfb on a free display; Started() is false and Problem() says why when it cannot.
    VirtualDesktop();
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    bool Started() const { return !display_.empty(); }
    const std::string& Problem() const { return problem_; }
    // ":N", for a program's DISPLAY.
    const std::string& Display() const { return display_; }

    // Waits until a window whose title matches `titlePattern` (a regular expression)
    // is shown, then gives it the keyboard; false when none comes within `limit`.
    bool FocusWindow(const std::string& titlePattern, std::chrono::seconds limit);
    // Types the text, or presses a named key ("Return"), into the focused window.
    bool Type(const std::string& text);
    bool Press(const std::string& key);

  private:
    // Runs xdotool with the arguments; its first line of output when it succeeds.
    std::optional<std::string> Xdotool(const std::vector<std::string>& arguments,
                                       std::chrono::seconds limit);

    std::unique_ptr<ChildProcess> server_;
    std::string display_;
    std::string problem_;
};

}  // namespace zandrel::harness

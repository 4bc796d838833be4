/*
 * Starts Xvfb and drives its windows by running xdotool once per action. The constructor reads the
 * display number from Xvfb's output; display_ stays empty unless that number is valid, which is
 * what Started() reports. FocusWindow(), Type() and Press() go through Xdotool(), which passes
 * that display on, takes the first line of output and turns a failure into an empty result with
 * problem_ set.
 */
#include "virtual_desktop.h"

#include <poll.h>
#include <unistd.h>

namespace zandrel::harness {
namespace {

// Reads what a program writes until it closes its output or `limit` passes.
std::string ReadOutput(int fd, std::chrono::milliseconds limit) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Worked out anew for each read, so that output arriving in pieces cannot stretch the
        // limit.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        pollfd ready{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
            return text;
        }
        char block[256];
        const ssize_t got = read(fd, block, sizeof block);
        if (got <= 0) {
            return text;
        }
        text.append(block, static_cast<std::size_t>(got));
        // One line is enough, and Xvfb keeps running after writing it, so waiting for the end of
        // its output would use up the whole limit.
        if (text.find('\n') != std::string::npos) {
            return text;
        }
    }
}

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

}  // namespace

VirtualDesktop::VirtualDesktop() {
    // Xvfb picks a free display itself and writes its number to the descriptor named.
    ChildProcess::Options options;
    options.arguments = {"Xvfb", "-displayfd",   "1",         "-screen",
                         "0",    "1280x1024x24", "-nolisten", "tcp"};
    server_ = std::make_unique<ChildProcess>(options);
    if (server_->OutputPipe() < 0) {
        problem_ = server_->Problem();
        return;
    }
    const std::string number =
        FirstLine(ReadOutput(server_->OutputPipe(), std::chrono::seconds(20)));
    // Output of "99" and a newline makes the display ":99"; no output, or a first line with
    // anything but digits, counts as failure.
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
        problem_ = "Xvfb gave no display (" +
                   (server_->Running() ? "still starting" : server_->Problem()) + ")";
        return;
    }
    display_ = ":" + number;
}

VirtualDesktop::~VirtualDesktop() = default;

std::optional<std::string> VirtualDesktop::Xdotool(const std::vector<std::string>& arguments,
                                                   std::chrono::seconds limit) {
    ChildProcess::Options options;
    options.arguments = {"xdotool"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment = {{"DISPLAY", display_}};
    ChildProcess xdotool(options);
    if (xdotool.OutputPipe() < 0) {
        problem_ = xdotool.Problem();
        return std::nullopt;
    }
    const std::string output = ReadOutput(xdotool.OutputPipe(), limit);
    const std::optional<int> status = xdotool.WaitForExit(std::chrono::seconds(5));
    // An empty status, meaning xdotool is still running, also differs from 0 and counts as
    // failure.
    if (status != 0) {
        problem_ = "xdotool " + arguments.front() + " " + xdotool.Problem();
        return std::nullopt;
    }
    return FirstLine(output);
}

bool VirtualDesktop::FocusWindow(const std::string& titlePattern, std::chrono::seconds limit) {
    // Several windows may match, one number to a line; the first one listed is used.
    const auto window =
        Xdotool({"search", "--sync", "--onlyvisible", "--name", titlePattern}, limit);
    // windowfocus has nothing to print: a result holding an empty string still counts as success
    // here.
    return window && !window->empty() &&
           Xdotool({"windowfocus", "--sync", *window}, std::chrono::seconds(10));
}

bool VirtualDesktop::Type(const std::string& text) {
    // At 40 ms a key, the 10 seconds cover about 250 characters.
    return Xdotool({"type", "--delay", "40", text}, std::chrono::seconds(10)).has_value();
}

bool VirtualDesktop::Press(const std::string& key) {
    return Xdotool({"key", key}, std::chrono::seconds(10)).has_value();
}

}  // namespace zandrel::harness

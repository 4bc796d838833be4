/*
 * Tries three environment variables in a fixed order and lets the first that is set and not empty
 * decide. The lookup is a parameter, so the same search runs on ProcessEnvironment or on any other
 * source. Nothing here touches the disk: a returned path may name no existing socket.
 */
#include "shell/sound_server_address.h"

#include <cstdlib>

namespace zandrel {
namespace {

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
    std::optional<std::string> value = environment(name);
    if (value && value->empty()) {
        return std::nullopt;
    }
    return value;
}

// A server address naming exactly one local socket by its absolute path, as in
// "unix:/run/user/1000/pulse/native" or "/run/user/1000/pulse/native".
std::optional<std::string> OneLocalSocket(const std::string& address) {
    const std::string unixPrefix = "unix:";
    std::string path =
        address.rfind(unixPrefix, 0) == 0 ? address.substr(unixPrefix.size()) : address;
    // A blank or brace marks more than one plain path: "unix:/a unix:/b" gives nothing, and so
    // does "tcp:host", which lacks the leading slash.
    if (path.empty() || path.front() != '/' || path.find_first_of(" \t{}") != std::string::npos) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<std::string> SoundServerSocket(const EnvironmentLookup& environment) {
    if (const auto server = NonEmpty(environment, "PULSE_SERVER")) {
        // Ends the search even when this gives nothing, since the folders below would name a
        // socket other than the chosen server's.
        return OneLocalSocket(*server);
    }
    if (const auto runtime = NonEmpty(environment, "PULSE_RUNTIME_PATH")) {
        return *runtime + "/native";
    }
    if (const auto runtime = NonEmpty(environment, "XDG_RUNTIME_DIR")) {
        return *runtime + "/pulse/native";
    }
    return std::nullopt;
}

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace zandrel

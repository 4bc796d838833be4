#pragma once

#include <functional>
#include <optional>
#include <string>

namespace zandrel {

// Reads one variable of the environment; nullopt when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// The file of the local socket at which the desktop's sound server listens, found as the
// sound server's client library finds it: the server named in PULSE_SERVER, or the
// socket in the server's runtime folder. Nullopt when the server is reached some other
// way (over the network, or through a list of servers to try): its coming back can then
// only be learnt by trying again.
std::optional<std::string> SoundServerSocket(const EnvironmentLookup& environment);

// The real environment of the process.
std::optional<std::string> ProcessEnvironment(const char* name);

}  // namespace zandrel

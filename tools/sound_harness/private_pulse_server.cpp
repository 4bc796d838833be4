/*
 * Runs a throwaway PulseAudio daemon whose socket, settings, state and log sit in one temporary
 * folder. The constructor makes the folder and calls Launch(), which starts the daemon and polls
 * its socket until a connection succeeds, the daemon ends or time runs out. ClientEnvironment()
 * points clients at that same socket path. Stop() keeps the folder, so Restart() can launch again
 * at the same address; the destructor removes it.
 */
#include "private_pulse_server.h"

#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace zandrel::harness {
namespace {

constexpr auto kStartPatience = std::chrono::seconds(15);

// Tries a real connection and closes it at once: the socket's file alone does not show that a
// server is listening on it.
bool Accepts(const std::filesystem::path& socketPath) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies at most one byte less than the array holds; the zeroed address supplies the closing
    // null.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    const bool connected =
        connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(fd);
    return connected;
}

// Gives the last 600 characters, not whole lines: a log of 1000 becomes "..." and its characters
// from 400 on. A log that cannot be opened gives an empty string.
std::string LastLines(const std::filesystem::path& log) {
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    constexpr std::size_t kShown = 600;
    return all.size() > kShown ? "..." + all.substr(all.size() - kShown) : all;
}

}  // namespace

PrivatePulseServer::PrivatePulseServer() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zandrel-pulse-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so pattern holds the real path
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        problem_ = "no temporary folder for the server";
        return;
    }
    folder_ = pattern;
    // Keeps a client that finds the server stopped from starting one of its own. The temporary
    // stream closes at the end of this statement, so the file is complete before the launch.
    std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
    started_ = Launch();
}

PrivatePulseServer::~PrivatePulseServer() {
    Stop();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::map<std::string, std::string> PrivatePulseServer::ClientEnvironment() const {
    return {
        {"PULSE_SERVER", "unix:" + (folder_ / "native").string()},
        {"PULSE_CLIENTCONFIG", (folder_ / "client.conf").string()},
        {"PULSE_COOKIE", (folder_ / "cookie").string()},
        {"PULSE_SINK", kSinkName},
        {"PULSE_SOURCE", MonitorSource()},
    };
}

void PrivatePulseServer::UseInThisProcess() const {
    for (const auto& [name, value] : ClientEnvironment()) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

bool PrivatePulseServer::Launch() {
    const std::string home = folder_.string();
    ChildProcess::Options options;
    options.arguments = {"pulseaudio",
                         // Nothing of the machine's own set-up: only the modules named here.
                         "-n", "-F", "/dev/null", "--daemonize=no", "--system=false",
                         "--exit-idle-time=-1", "--use-pid-file=false", "--log-target=stderr",
                         "--load=module-null-sink sink_name=" + std::string(kSinkName) +
                             " format=s16le channels=1 rate=" + std::to_string(kSampleRate),
                         "--load=module-native-protocol-unix auth-anonymous=1 socket=" +
                             (folder_ / "native").string()};
    options.environment = {
        {"HOME", home},
        {"XDG_RUNTIME_DIR", home},
        {"XDG_CONFIG_HOME", home + "/config"},
        {"PULSE_RUNTIME_PATH", home + "/runtime"},
        {"PULSE_STATE_PATH", home + "/state"},
    };
    options.outputFile = (folder_ / "server.log").string();
    server_ = std::make_unique<ChildProcess>(options);
    const auto until = std::chrono::steady_clock::now() + kStartPatience;
    while (std::chrono::steady_clock::now() < until) {
        // Asked before the socket, so that a daemon that ended early is reported at once with its
        // log, not after the full wait.
        if (!server_->Running()) {
            problem_ = "pulseaudio did not run (" + server_->Problem() +
                       "): " + LastLines(folder_ / "server.log");
            server_.reset();
            return false;
        }
        if (Accepts(folder_ / "native")) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    problem_ =
        "pulseaudio took no connection within its time: " + LastLines(folder_ / "server.log");
    server_.reset();
    return false;
}

void PrivatePulseServer::Stop() {
    server_.reset();
    started_ = false;
}

bool PrivatePulseServer::Restart() {
    Stop();
    std::error_code ignored;
    // Clears a socket file the old server may have left, so that the path is free for the new one.
    std::filesystem::remove(folder_ / "native", ignored);
    started_ = Launch();
    return started_;
}

}  // namespace zandrel::harness

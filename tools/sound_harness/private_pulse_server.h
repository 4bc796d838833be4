#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "child_process.h"

namespace zandrel::harness {

// A PulseAudio server of the caller's own: its own folder for everything it keeps, a
// socket nobody else uses and one null sink (mono, 16 bits, 44100 Hz) whose monitor
// gives back what was played. Nothing reaches a real sound card or the desktop's server.
class PrivatePulseServer {
  public:
    static constexpr const char* kSinkName = "zandrel_test";
    static constexpr int kSampleRate = 44100;

    // Starts the server and waits until it takes connections; Started() is false and
    // Problem() says why when it cannot run here.
    PrivatePulseServer();
    ~PrivatePulseServer();
    PrivatePulseServer(const PrivatePulseServer&) = delete;
    PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;

    bool Started() const { return started_; }
    const std::string& Problem() const { return problem_; }

    // What a client needs in its environment to reach this server and no other.
    std::map<std::string, std::string> ClientEnvironment() const;
    // Puts ClientEnvironment() into this process's own environment: done before the
    // program's audio first looks for a server.
    void UseInThisProcess() const;
    std::string MonitorSource() const { return std::string(kSinkName) + ".monitor"; }

    // Ends the server, as when the desktop's sound server goes away mid-game.
    void Stop();
    // Starts it again at the same address.
    bool Restart();

  private:
    bool Launch();

    std::filesystem::path folder_;
    std::unique_ptr<ChildProcess> server_;
    bool started_ = false;
    std::string problem_;
};

}  // namespace zandrel::harness

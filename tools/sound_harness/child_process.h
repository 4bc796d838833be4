#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zandrel::harness {

// A program started with an argument list (never through a shell), with a few
// variables of its environment replaced.
class ChildProcess {
  public:
    struct Options {
        std::vector<std::string> arguments;  // the program first
        std::map<std::string, std::string> environment;
        std::string outputFile;  // stdout and stderr; empty: stdout to a pipe, stderr dropped
    };

    // Starts the program; Running() is false and Problem() says why when it could not.
    explicit ChildProcess(const Options& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Running();
    // Waits at most `limit` for the program to end by itself; its exit status, or
    // nothing when it is still running.
    std::optional<int> WaitForExit(std::chrono::milliseconds limit);
    const std::string& Problem() const { return problem_; }
    // The read end of the program's stdout when no output file was given; -1 otherwise.
    int OutputPipe() const { return pipe_; }
    // Ends the program (a terminate request, then a kill) and waits for it; its
    // output pipe stays open until the end has been read.
    void Terminate();
    // Terminates it and lets go of its output pipe.
    void Stop();

  private:
    pid_t pid_ = -1;
    int exitStatus_ = -1;
    int pipe_ = -1;
    std::string problem_;
};

}  // namespace zandrel::harness

/*
 * Starts a program with its output going to a file or a pipe, and looks after it until it has
 * ended. The constructor returns only once the program has been started or its failure is known,
 * and leaves the reason for a failure in problem_. A pid_ of -1 means there is no child left to
 * wait for or signal; the methods rely on this, so whatever reaps the child must reset it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

extern char** environ;

namespace zandrel::harness {
namespace {

std::vector<std::string> Environment(const std::map<std::string, std::string>& replaced) {
    std::vector<std::string> out;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // Replaced names are left out here and added below, so no replaced name appears twice with
        // two values.
        if (!replaced.contains(text.substr(0, text.find('=')))) {
            out.push_back(text);
        }
    }
    for (const auto& [name, value] : replaced) {
        out.push_back(name + "=" + value);
    }
    return out;
}

// The pointers refer to the strings' own storage, so texts must stay alive and unchanged while
// they are used. The closing null is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (std::string& text : texts) {
        out.push_back(text.data());
    }
    out.push_back(nullptr);
    return out;
}

}  // namespace

ChildProcess::ChildProcess(const Options& options) {
    int pipeEnds[2] = {-1, -1};
    // Close-on-exec keeps the pipe's original ends out of the started program; the copy that dup2
    // makes on its standard output does not inherit the flag.
    if (options.outputFile.empty() && pipe2(pipeEnds, O_CLOEXEC) != 0) {
        problem_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    // All of this is prepared before the fork, because allocating memory in the child could hang
    // on a heap lock held by another thread.
    std::vector<std::string> arguments = options.arguments;
    std::vector<std::string> environment = Environment(options.environment);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);
    // A report of why the program could not start, through a pipe that closes by
    // itself when it does start.
    int failure[2] = {-1, -1};
    if (pipe2(failure, O_CLOEXEC) != 0) {
        problem_ = std::string("no pipe: ") + std::strerror(errno);
        return;
    }
    const pid_t parent = getpid();
    pid_ = fork();
    if (pid_ == 0) {
        // Only calls that are safe between fork and exec. The child ends with the test
        // that started it, even when that test crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have ended before prctl took effect, and then no signal would come. A
        // changed parent id reveals that.
        if (getppid() != parent) {
            _exit(127);
        }
        const int input = open("/dev/null", O_RDONLY);
        dup2(input, STDIN_FILENO);
        if (options.outputFile.empty()) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            const int drop = open("/dev/null", O_WRONLY);
            dup2(drop, STDERR_FILENO);
        } else {
            const int out = open(options.outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            dup2(out, STDOUT_FILENO);
            dup2(out, STDERR_FILENO);
        }
        execvpe(argv[0], argv.data(), envp.data());
        // Reached only when exec failed, since on success it does not return.
        const int error = errno;
        (void)!write(failure[1], &error, sizeof error);
        _exit(127);
    }
    // The parent must give up its own write end first, or the read below would never see the pipe
    // close and would wait forever.
    close(failure[1]);
    if (pipeEnds[1] >= 0) {
        close(pipeEnds[1]);
    }
    int error = 0;
    // Blocks until the child either starts the program, which closes the pipe and gives 0 bytes,
    // or sends the error number.
    const bool failed = pid_ > 0 && read(failure[0], &error, sizeof error) == sizeof error;
    close(failure[0]);
    if (pid_ < 0 || failed) {
        problem_ =
            options.arguments[0] + " could not start: " + std::strerror(pid_ < 0 ? errno : error);
        if (pid_ > 0) {
            // Collects the failed child so that it does not remain as a zombie.
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        if (pipeEnds[0] >= 0) {
            close(pipeEnds[0]);
        }
        return;
    }
    pipe_ = pipeEnds[0];
}

ChildProcess::~ChildProcess() {
    Stop();
}

bool ChildProcess::Running() {
    if (pid_ < 0) {
        return false;
    }
    int status = 0;
    // With WNOHANG the call returns 0 while the child lives. Once it is collected its id may be
    // reused, so pid_ is cleared at once. A death by signal is stored as 128 plus the signal: 137
    // for SIGKILL, which is 9.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        exitStatus_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        problem_ = WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                     : "ended by signal " + std::to_string(WTERMSIG(status));
        return false;
    }
    return true;
}

// Polls every 5 ms. When the limit passes, the child is left running and the result is empty; a
// child that Running has already collected gives its stored status at once.
std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running()) {
        if (std::chrono::steady_clock::now() > until) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return exitStatus_;
}

void ChildProcess::Stop() {
    // The child ends before the pipe closes, so it is not hit by a broken pipe while shutting
    // down. Calling Stop again does nothing, as both handles are then -1.
    Terminate();
    if (pipe_ >= 0) {
        close(pipe_);
        pipe_ = -1;
    }
}

void ChildProcess::Terminate() {
    if (pid_ >= 0) {
        kill(pid_, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        int status = 0;
        // The child has 3 seconds to act on SIGTERM before SIGKILL, which it cannot ignore, makes
        // the blocking wait finish. The status collected here is dropped, so exitStatus_ and
        // problem_ keep their earlier values.
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > until) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        pid_ = -1;
    }
}

}  // namespace zandrel::harness

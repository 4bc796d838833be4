#include "app/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

namespace zandrel {

namespace {

// The pipe's two ends: the handler writes to [0], the event loop reads [1].
int endPipe[2] = {-1, -1};

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP};

extern "C" void TellEventLoop(int) {
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endPipe[0], &byte, 1);
    errno = saved;
}

void SetSignalHandler(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace

SessionEnd::SessionEnd(std::function<void()> end, QObject* parent)
    : QObject(parent), end_(std::move(end)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, endPipe) == 0) {
        notifier_ = new QSocketNotifier(endPipe[1], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, [this] {
            char bytes[16];
            while (::read(endPipe[1], bytes, sizeof bytes) > 0) {
            }
            EndOnce();
        });
        SetSignalHandler(TellEventLoop);
    }
    // The session manager waits for the answer to its request before it ends
    // the session, so the program answers first and ends just after.
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { QTimer::singleShot(0, this, &SessionEnd::EndOnce); });
    }
}

SessionEnd::~SessionEnd() {
    if (notifier_ != nullptr) {
        SetSignalHandler(SIG_DFL);
        ::close(endPipe[0]);
        ::close(endPipe[1]);
        endPipe[0] = endPipe[1] = -1;
    }
}

void SessionEnd::EndOnce() {
    if (!ended_) {
        ended_ = true;
        end_();
    }
}

}  // namespace zandrel

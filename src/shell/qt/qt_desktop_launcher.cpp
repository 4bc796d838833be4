#include "shell/qt/qt_desktop_launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>
#include <cerrno>
#include <utility>

#include "shell/qt/paced_wait.h"

extern char** environ;

namespace zandrel {

namespace {

// An opener that has found nothing to open the page with says so at once; one that
// is still busy after this long has started a browser in its own place.
constexpr int kOpenerAnswerMilliseconds = 4000;
constexpr int kOpenerPollMilliseconds = 20;

// Only pages of the web and of the disk: anything else could be read by the opener as
// an option or as a command of its own.
bool IsPageAddress(const QUrl& url) {
    return url.isValid() &&
           (url.scheme() == QLatin1String("file") || url.scheme() == QLatin1String("http") ||
            url.scheme() == QLatin1String("https"));
}

}  // namespace

QtDesktopLauncher::QtDesktopLauncher(QString opener) : opener_(std::move(opener)) {}

bool QtDesktopLauncher::StartProgram(const std::string& program,
                                     const std::vector<std::string>& arguments,
                                     const std::string& workingFolder) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list << QString::fromStdString(argument);
    }
    return QProcess::startDetached(QString::fromStdString(program), list,
                                   QString::fromStdString(workingFolder));
}

bool QtDesktopLauncher::OpenPage(const std::string& address) {
    ReapEndedOpeners();
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    const QString opener = QStandardPaths::findExecutable(opener_);
    if (!IsPageAddress(url) || opener.isEmpty()) {
        return false;
    }
    // Started as our own child, not detached, so that its exit status tells whether the
    // page was opened.
    std::string program = opener.toStdString();
    std::string page = url.toString(QUrl::FullyEncoded).toStdString();
    char* argv[] = {program.data(), page.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        int status = 0;
        const pid_t ended = waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (ended < 0 && errno != EINTR) {
            return false;
        }
        if (clock.elapsed() >= kOpenerAnswerMilliseconds) {
            openersStillRunning_.push_back(pid);
            return true;
        }
        PauseWhilePainting(kOpenerPollMilliseconds);
    }
}

void QtDesktopLauncher::ReapEndedOpeners() {
    std::erase_if(openersStillRunning_, [](pid_t pid) {
        int status = 0;
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace zandrel

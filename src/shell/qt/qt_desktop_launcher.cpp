/*
 * Turns the program's plain strings into Qt types and passes them on; each result tells only
 * whether the start or the hand-over worked.
 */
#include "shell/qt/qt_desktop_launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

namespace zandrel {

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
    // Strict parsing makes a malformed address invalid instead of repairing it, so it never
    // reaches the desktop.
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace zandrel

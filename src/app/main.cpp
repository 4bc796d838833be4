#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/freed_memory.h"
#include "app/main_window.h"
#include "app/program_icon.h"
#include "app/session_end.h"
#include "common/random_source.h"
#include "players/folders.h"
#include "shell/display_platform.h"
#include "shell/qt/program_language.h"
#include "shell/qt/qt_desktop_launcher.h"
#include "shell/qt/qt_effects.h"
#include "ui/after_first_frame.h"
#include "ui/message_box.h"

namespace {

QtMessageHandler qtMessageHandler = nullptr;

// The only fatal message while the application object is made is the one that no
// display could be opened.
void RefuseWithoutDisplay(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", zandrel::kNoDisplayMessage);
        std::_Exit(1);
    }
    if (qtMessageHandler != nullptr) {
        qtMessageHandler(type, context, message);
    }
}

}  // namespace

int main(int argc, char** argv) {
    zandrel::ReturnLargeFreedBlocks();
    std::optional<zandrel::DealNumber> firstDeal;
    if (const std::optional<int> status =
            zandrel::AnswerCommandLine(argc, argv, ZANDREL_VERSION_TEXT, firstDeal)) {
        return *status;
    }
    if (const std::optional<std::string> platform = zandrel::ChooseDisplayPlatform(std::getenv)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    qtMessageHandler = qInstallMessageHandler(RefuseWithoutDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtMessageHandler);
    zandrel::ReturnFreedRoomAfterWindowsClose();
    QApplication::setApplicationName("Zandrel");
    QApplication::setApplicationVersion(ZANDREL_VERSION_TEXT);
    // The desktop matches the windows to the launcher and its icon by this name.
    QGuiApplication::setDesktopFileName(ZANDREL_APP_ID);

    // Read from the environment itself: with HOME unset the toolkit's answer is
    // a folder under the root of the file system.
    const zandrel::Folders folders = zandrel::SettleFoldersFromEnvironment(
        QCoreApplication::applicationDirPath().toStdString(), std::getenv);
    const QString appFolder = QString::fromStdString(folders.gblAppFolder);
    // Before any window or message, so that all of them speak the desktop's language.
    zandrel::LoadProgramLanguage(appFolder);
    if (const std::optional<zandrel::MessageRequest> refusal =
            zandrel::NoDataFolderMessage(folders)) {
        zandrel::ShowMessageBox(nullptr, *refusal);
        return 1;
    }
    const QString dataFolder = QString::fromStdString(folders.gblDataFolder);

    zandrel::QtEffects effects(appFolder);
    zandrel::ClockRandom random;
    zandrel::QtDesktopLauncher desktop;
    // Nothing is written on the way out: every change reached the disk when it was made.
    zandrel::MainWindow window({effects, random, appFolder, dataFolder, [] { std::exit(0); },
                                desktop, QCoreApplication::applicationFilePath(), firstDeal});
    const zandrel::SessionEnd sessionEnd([&window] { window.EndSession(); });
    // The sounds are decoded and the icon's pictures read once the window is on the
    // screen, not before.
    zandrel::AfterFirstFrame(window, [&effects] {
        effects.sounds().Prepare();
        QApplication::setWindowIcon(zandrel::ProgramIcon(ZANDREL_APP_ID));
    });
    if (!window.Load()) {
        return 1;
    }
    return QApplication::exec();
}

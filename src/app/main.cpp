#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <cstdlib>

#include "app/main_window.h"
#include "shell/qt/qt_effects.h"
#include "shell/random_source.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zandrel");
    QApplication::setApplicationVersion(ZANDREL_VERSION_TEXT);

    const QString appFolder = QCoreApplication::applicationDirPath() + "/";
    const QString dataFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Zandrel/";
    QDir().mkpath(dataFolder);

    zandrel::QtEffects effects(appFolder);
    zandrel::ClockRandom random;
    zandrel::MainWindow window({effects, random, appFolder, dataFolder, [] { std::exit(0); }});
    if (!window.Load()) {
        return 1;
    }
    return QApplication::exec();
}

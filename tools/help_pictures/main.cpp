// Writes the pictures of the help pages into <help folder>/pictures.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "help_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zandrel_help_pictures <help folder>\n");
        return 2;
    }
    // Drawing needs no screen; the build machine may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("pictures")) {
        std::fprintf(stderr, "cannot make %s/pictures\n", argv[1]);
        return 1;
    }
    for (const auto& [fileName, picture] : zandrel::help::HelpPictures()) {
        const QString path = folder.filePath("pictures/" + fileName);
        if (!picture.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

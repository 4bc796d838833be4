// Writes the pictures of the help pages into <help folder>/pictures, each at one
// and at two device pixels to the pixel of the page; with a language, the words drawn on
// the cards (the mark's) are that language's, from the catalogs beside this program.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "help_pictures.h"
#include "shell/qt/help_picture_files.h"
#include "shell/qt/program_language.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: zandrel_help_pictures <help folder> [language]\n");
        return 2;
    }
    // Drawing needs no screen; the build machine may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc == 3) {
        zandrel::LoadLanguage(QString::fromLocal8Bit(argv[2]),
                              QCoreApplication::applicationDirPath());
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("pictures")) {
        std::fprintf(stderr, "cannot make %s/pictures\n", argv[1]);
        return 1;
    }
    // Each picture once for ordinary screens and once at twice the density.
    for (const qreal ratio : {1.0, zandrel::kHelpPictureDoubleDensity}) {
        for (const auto& [fileName, picture] : zandrel::help::HelpPictures(ratio)) {
            const QString name = ratio == 1.0 ? fileName : zandrel::DoubleDensityFileName(fileName);
            const QString path = folder.filePath("pictures/" + name);
            if (!picture.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}

#include "shell/qt/help_picture_files.h"

#include <QFileInfo>
#include <QImage>

namespace zandrel {

QString DoubleDensityFileName(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString suffix = file.suffix();
    const QString stem = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return stem + "@2x" + (suffix.isEmpty() ? QString() : "." + suffix);
}

namespace {

// Read as an image: a pixmap read from a file stays in Qt's picture cache long
// after the help has closed.
QPixmap ReadPicture(const QString& path) {
    return QPixmap::fromImage(QImage(path));
}

}  // namespace

QPixmap LoadHelpPicture(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap sharp = ReadPicture(DoubleDensityFileName(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(kHelpPictureDoubleDensity);
            return sharp;
        }
    }
    return ReadPicture(path);
}

}  // namespace zandrel

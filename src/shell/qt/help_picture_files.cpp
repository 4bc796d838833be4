#include "shell/qt/help_picture_files.h"

#include <QFileInfo>

namespace zandrel {

QString DoubleDensityFileName(const QString& fileName) {
    const QFileInfo file(fileName);
    const QString suffix = file.suffix();
    const QString stem = suffix.isEmpty() ? fileName : fileName.chopped(suffix.size() + 1);
    return stem + "@2x" + (suffix.isEmpty() ? QString() : "." + suffix);
}

QPixmap LoadHelpPicture(const QString& path, qreal devicePixelRatio) {
    if (devicePixelRatio > 1.0) {
        QPixmap sharp(DoubleDensityFileName(path));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(kHelpPictureDoubleDensity);
            return sharp;
        }
    }
    return QPixmap(path);
}

}  // namespace zandrel

/*
 * Builds one icon from the pictures of the given name in the size folders.
 */
#include "app/program_icon.h"

#include <QDirIterator>

namespace zandrel {

QIcon ProgramIcon(const QString& iconName) {
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (sizes.hasNext()) {
        const QString file = sizes.next() + QStringLiteral("/apps/") + iconName + ".png";
        // A size without this picture is skipped.
        if (QFile::exists(file)) {
            icon.addFile(file);
        }
    }
    return icon;
}

}  // namespace zandrel

#include "app/window_settings.h"

#include <QSettings>
#include <QWidget>

namespace zandrel {

namespace {
constexpr const char* kGeometryKey = "MainWindow/geometry";
}

WindowSettings::WindowSettings(QString dataFolder)
    : path_(dataFolder.isEmpty() ? QString() : dataFolder + "window.ini") {}

bool WindowSettings::Restore(QWidget& window) const {
    if (path_.isEmpty()) {
        return false;
    }
    const QSettings settings(path_, QSettings::IniFormat);
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    // Qt brings a place kept on a screen that is gone back onto one that is there.
    return !geometry.isEmpty() && window.restoreGeometry(geometry);
}

void WindowSettings::Save(const QWidget& window) const {
    if (path_.isEmpty()) {
        return;
    }
    // QSettings writes a new file beside the old one and renames it over it.
    QSettings settings(path_, QSettings::IniFormat);
    settings.setValue(kGeometryKey, window.saveGeometry());
    settings.sync();
}

}  // namespace zandrel

/*
 * Searches a window for buttons and 3D panels that a screen reader could not name, first
 * collecting the visible controls and then asking Qt's accessibility interface for each one's
 * name.
 */
#include "support/qt/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

#include "ui/panel_3d.h"

namespace zandrel::testing {

std::vector<std::string> ControlsWithoutAccessibleName(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        const bool control =
            qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<Panel3D*>(w) != nullptr;
        // Qt's own helpers ("qt_menubar_ext_button") are Qt's to name.
        const bool ours = !w->objectName().startsWith(QLatin1String("qt_"));
        // Visibility is judged relative to `window`, so the check also works while the window
        // itself is not shown.
        if (control && ours && w->isVisibleTo(&window)) {
            controls << w;
        }
    }
    std::vector<std::string> unnamed;
    for (QWidget* w : controls) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(w);
        // A name made only of spaces counts as missing.
        if (item == nullptr || item->text(QAccessible::Name).trimmed().isEmpty()) {
            // A control without an object name is reported by its class.
            unnamed.push_back(w->objectName().isEmpty() ? w->metaObject()->className()
                                                        : w->objectName().toStdString());
        }
    }
    return unnamed;
}

}  // namespace zandrel::testing

#include "support/qt/accessible_names.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

#include "ui/panel_3d.h"

namespace zandrel::testing {

QStringList ControlsWithoutAccessibleName(QWidget& window) {
    QList<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) != nullptr || qobject_cast<Panel3D*>(w) != nullptr) {
            controls << w;
        }
    }
    QStringList unnamed;
    for (QWidget* w : controls) {
        QAccessibleInterface* item = QAccessible::queryAccessibleInterface(w);
        if (item == nullptr || item->text(QAccessible::Name).trimmed().isEmpty()) {
            unnamed << (w->objectName().isEmpty()
                            ? QString::fromLatin1(w->metaObject()->className())
                            : w->objectName());
        }
    }
    return unnamed;
}

}  // namespace zandrel::testing

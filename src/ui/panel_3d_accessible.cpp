/*
 * Gives Qt an accessible interface for 3D panels through a factory that is asked by class name.
 * The interface works out role and text at each request from the panel's properties, children and
 * caption, so it holds no copy that could go stale.
 */
#include "ui/panel_3d_accessible.h"

#include <QAccessibleWidget>

#include "ui/panel_3d.h"

namespace zandrel {

namespace {

constexpr char kRoleProperty[] = "zandrelAccessibleRole";

class Panel3DAccessible : public QAccessibleWidget {
  public:
    explicit Panel3DAccessible(Panel3D* panel) : QAccessibleWidget(panel) {}

    // A panel that holds controls groups them; one that holds none is a label.
    QAccessible::Role role() const override {
        // A role set through SetPanelRole wins over the test for children; an invalid value means
        // none was set.
        const QVariant own = widget()->property(kRoleProperty);
        if (own.isValid()) {
            return static_cast<QAccessible::Role>(own.toInt());
        }
        return widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()
                   ? QAccessible::StaticText
                   : QAccessible::Pane;
    }

    // Named by its caption; a panel given a name of its own ("Game score") has
    // its caption read as its description ("Game: $150").
    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        const bool named = !widget()->accessibleName().isEmpty();
        // Text the base class already has goes first. The caption stands in for the name or the
        // description, never both, so it is not read twice.
        if (own.isEmpty() &&
            ((t == QAccessible::Name && !named) || (t == QAccessible::Description && named))) {
            return SpokenCaption(static_cast<Panel3D*>(widget())->caption());
        }
        return own;
    }
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object) {
    // Qt also tries the names of base classes, so a subclass without an interface of its own
    // arrives here too. Null leaves the object to other factories.
    if (className == QLatin1String("zandrel::Panel3D") && object != nullptr &&
        object->isWidgetType()) {
        return new Panel3DAccessible(static_cast<Panel3D*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallPanelAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}

void SetPanelRole(Panel3D& panel, QAccessible::Role role) {
    panel.setProperty(kRoleProperty, static_cast<int>(role));
}

QString SpokenCaption(const QString& caption) {
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == QLatin1Char('&')) {
            // "Save && &Exit" becomes "Save & Exit": the pair gives one "&" and skips its second
            // half, the single one is dropped.
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                spoken += c;
                ++i;
            }
            continue;
        }
        spoken += (c == QLatin1Char('\r') || c == QLatin1Char('\n')) ? QLatin1Char(' ') : c;
    }
    // Folds runs of blanks and trims the ends, so a doubled line break leaves one blank.
    return spoken.simplified();
}

}  // namespace zandrel

/*
 * Marks a widget with a dynamic property, and an accessibility factory gives widgets so marked an
 * interface that has no text and reports itself invisible. The mark sits on the object, so it
 * works for a widget of whatever class.
 */
#include "ui/shadow_copy.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace zandrel {

namespace {

constexpr const char* kShadowProperty = "zandrelShadowCopy";

// Hidden from assistive technology: no name, no text, never showing.
class ShadowCopyAccessible : public QAccessibleWidget {
  public:
    explicit ShadowCopyAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text) const override { return {}; }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface* ShadowCopyFactory(const QString&, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->property(kShadowProperty).toBool()) {
        return new ShadowCopyAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void MarkAsShadowCopy(QWidget& widget) {
    static const bool installed = [] {
        QAccessible::installFactory(ShadowCopyFactory);
        return true;
    }();
    (void)installed;
    // Set before the query below, since the factory reads this property when an interface is
    // created.
    widget.setProperty(kShadowProperty, true);
    // An interface already made for it was made before it was a shadow.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget)) {
        // An interface that is already a hidden graphic stays; another kind is deleted, so that
        // the next query builds one through the factory.
        if (made->role() != QAccessible::Graphic || !made->state().invisible) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

}  // namespace zandrel

#include "ui/announcer.h"

#include <QAccessibleWidget>

#include "ui/accessible_notice.h"

namespace zandrel {

namespace {

class AnnouncerAccessible : public QAccessibleWidget {
  public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Announcer*>(widget())->lastLine() : QString();
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zandrel::Announcer") && object != nullptr &&
        object->isWidgetType()) {
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    }
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& parent) : QWidget(&parent) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setObjectName("announcer");
    // Nothing to see: it takes no room and draws nothing.
    setFixedSize(0, 0);
    hide();
}

void Announcer::Announce(const QString& line) {
    hide();
    line_ = line;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    NotifyAssistiveTechnology(named);
    ShowAfresh();
}

void Announcer::Remark(const QString& line) {
    hide();
    line_ = line;
    ShowAfresh();
}

void Announcer::ShowAfresh() {
    // Hidden and shown again, so a screen reader that speaks a notification as it
    // appears hears a repeated line too. Showing it tells the screen reader: told
    // twice, it may say the line twice, as it does when another window comes up
    // between the two.
    show();
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    NotifyListenerOnly(shown);
}

}  // namespace zandrel

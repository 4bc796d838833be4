#include "board/qt/board_accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include "board/qt/board_surface.h"

namespace zandrel {

namespace {

class BoardSurfaceAccessible : public QAccessibleWidget {
  public:
    explicit BoardSurfaceAccessible(BoardSurface* surface)
        : QAccessibleWidget(surface, QAccessible::List) {}

    int childCount() const override { return Surface()->focusedCard() ? 1 : 0; }

    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? Surface()->FocusedCardItem() : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* item) const override {
        return childCount() == 1 && item == Surface()->FocusedCardItem() ? 0 : -1;
    }

    QAccessibleInterface* focusChild() const override { return child(0); }

  private:
    BoardSurface* Surface() const { return static_cast<BoardSurface*>(widget()); }
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zandrel::BoardSurface") && object != nullptr &&
        object->isWidgetType()) {
        return new BoardSurfaceAccessible(static_cast<BoardSurface*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

QWindow* FocusedCardAccessible::window() const {
    return surface_ != nullptr ? surface_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* FocusedCardAccessible::parent() const {
    return surface_ != nullptr ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
}

QString FocusedCardAccessible::text(QAccessible::Text t) const {
    if (surface_ == nullptr || !surface_->focusedCard()) {
        return {};
    }
    const FocusedCard& card = *surface_->focusedCard();
    switch (t) {
        case QAccessible::Name:
            return card.name;
        case QAccessible::Description:
            return QStringLiteral("Column %1, row %2, %3")
                .arg(card.column)
                .arg(card.row)
                .arg(card.marked ? QStringLiteral("marked") : QStringLiteral("not marked"));
        default:
            return {};
    }
}

QRect FocusedCardAccessible::rect() const {
    if (surface_ == nullptr || !surface_->focusedCard()) {
        return {};
    }
    const QRect area = surface_->focusedCard()->area;
    return QRect(surface_->mapToGlobal(area.topLeft()), area.size());
}

QAccessible::State FocusedCardAccessible::state() const {
    QAccessible::State state;
    const bool shown = surface_ != nullptr && surface_->focusedCard().has_value();
    state.invisible = !shown;
    state.focusable = true;
    state.focused = shown;
    state.selectable = true;
    state.selected = shown && surface_->focusedCard()->marked;
    return state;
}

}  // namespace zandrel

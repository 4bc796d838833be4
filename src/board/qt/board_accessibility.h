#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace zandrel {

class BoardSurface;

// Lets assistive technology find the board as a list whose one item is the card
// under the keyboard's focus frame. Runs once however often it is called.
void InstallBoardAccessibility();

// The card under the focus frame: its name ("Ten of Hearts"), where it lies
// ("Column 3, row 5") and whether it is marked (the item's selected state).
class FocusedCardAccessible : public QAccessibleInterface {
  public:
    explicit FocusedCardAccessible(BoardSurface* surface) : surface_(surface) {}

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

  private:
    QPointer<BoardSurface> surface_;
};

}  // namespace zandrel

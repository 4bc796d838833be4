#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <array>

#include "scoring/hand_kind.h"
#include "ui/read_only_accessible_table.h"

class QWidget;

namespace zandrel {

class Panel3D;

// The scoreboard's hand rows as assistive technology reads them: one table of
// nine rows (the hands) and four columns (hand, count, value, amount), each cell
// the caption of the panel that shows it. The panels themselves are passed over,
// so nothing is read twice.
class ScoreTableAccessible : public QAccessibleInterface, public ReadOnlyAccessibleTable {
  public:
    static constexpr int kColumns = 4;
    using Grid = std::array<std::array<Panel3D*, kColumns>, kHandKinds>;

    ScoreTableAccessible(QWidget* window, const Grid& grid);
    ~ScoreTableAccessible() override;

    bool isValid() const override { return window_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override { return kHandKinds * kColumns; }
    int indexOfChild(const QAccessibleInterface* item) const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return kHandKinds; }

    const Grid& grid() const { return grid_; }

  private:
    QPointer<QWidget> window_;
    Grid grid_;
    std::array<QAccessible::Id, kHandKinds * kColumns> cellIds_{};
};

// Lets assistive technology find the score table among the scoreboard's controls,
// where the hand rows stand. Runs once however often it is called.
void InstallScoreboardAccessibility();

}  // namespace zandrel

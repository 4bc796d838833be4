/*
 * Presents the scoreboard's hand rows to assistive technology as one table instead of loose
 * panels. A factory registered with Qt supplies ScoreboardAccessible for the scoreboard window,
 * and that class splices the table into the children QAccessibleWidget already reports. The table
 * makes its cells on demand, registers them with Qt and keeps their ids; a cell holds just its
 * position and reads the caption from the table's grid when asked. Ownership runs downwards: the
 * window deletes the table's interface, and the table's destructor deletes the cells.
 */
#include "scoring/qt/scoreboard_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include "scoring/qt/scoreboard_window.h"
#include "ui/panel_3d.h"
#include "ui/panel_3d_accessible.h"

namespace zandrel {

namespace {

// QT_TRANSLATE_NOOP merely marks the headings for extraction, so the lookup happens here on each
// call, in the language then installed. A column outside 0 to 3 gives an empty string.
QString ColumnName(int column) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("zandrel::ScoreTable", "Hand"),
                                         QT_TRANSLATE_NOOP("zandrel::ScoreTable", "Count"),
                                         QT_TRANSLATE_NOOP("zandrel::ScoreTable", "Value"),
                                         QT_TRANSLATE_NOOP("zandrel::ScoreTable", "Amount")};
    return column >= 0 && column < ScoreTableAccessible::kColumns
               ? QCoreApplication::translate("zandrel::ScoreTable", kNames[column])
               : QString();
}

// The position must lie inside the grid, because Panel() indexes without a check; cellAt tests the
// range before it makes a cell. The table pointer is plain, so a cell must not outlive its table.
class ScoreCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
  public:
    ScoreCellAccessible(ScoreTableAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override { return Panel() != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return table_->window(); }
    QAccessibleInterface* parent() const override { return table_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (Panel() == nullptr) {
            return {};
        }
        switch (t) {
            case QAccessible::Name:
                return SpokenCaption(Panel()->caption());
            case QAccessible::Description:
                return ColumnName(column_);
            default:
                return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return Panel() != nullptr ? QRect(Panel()->mapToGlobal(QPoint(0, 0)), Panel()->size())
                                  : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = Panel() == nullptr || !Panel()->isVisible();
        return state;
    }
    // The class has two bases, so the cast is needed to give the address of the table cell part; a
    // bare this would point at the other base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return table_; }

  private:
    Panel3D* Panel() const { return table_->grid()[row_][column_]; }

    ScoreTableAccessible* table_;
    int row_;
    int column_;
};

// The scoreboard with its score table standing where the hand rows are.
class ScoreboardAccessible : public QAccessibleWidget {
  public:
    explicit ScoreboardAccessible(frmScoreboard* window)
        : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + (Table() != nullptr ? 1 : 0);
    }

    // Children before the table keep their index and later ones move up by one. With the table at
    // 5, index 5 is the table and index 6 is the base class's child 5.
    QAccessibleInterface* child(int index) const override {
        QAccessibleInterface* table = Table();
        const int at = TableIndex();
        if (table == nullptr || index < at) {
            return QAccessibleWidget::child(index);
        }
        return index == at ? table : QAccessibleWidget::child(index - 1);
    }

    int indexOfChild(const QAccessibleInterface* item) const override {
        QAccessibleInterface* table = Table();
        if (table != nullptr && item == table) {
            return TableIndex();
        }
        // The reverse of child(): base child 5 is reported as 6 when the table is at 5. A result
        // of -1 passes through unchanged, since TableIndex() is never negative.
        const int index = QAccessibleWidget::indexOfChild(item);
        return table != nullptr && index >= TableIndex() ? index + 1 : index;
    }

  private:
    // The cast relies on ScoreboardFactory having checked the class name. The first call makes and
    // registers the table, so even asking for the child count can create it.
    QAccessibleInterface* Table() const {
        return static_cast<frmScoreboard*>(widget())->ScoreTableItem();
    }
    // Before the first hand row's panel.
    int TableIndex() const {
        // The search goes by object name, so the text must match what BuildHandRows passes for row
        // 0. If the panel is not found among the base children, the table goes after all of them.
        auto* first = static_cast<frmScoreboard*>(widget())->findChild<QWidget*>("Panel3D1(0)");
        const int index =
            first != nullptr
                ? QAccessibleWidget::indexOfChild(QAccessible::queryAccessibleInterface(first))
                : -1;
        return index >= 0 ? index : QAccessibleWidget::childCount();
    }
};

// The name must match the meta-object's, namespace included. Returning null tells Qt to go on
// looking for another interface.
QAccessibleInterface* ScoreboardFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("zandrel::frmScoreboard") && object != nullptr &&
        object->isWidgetType()) {
        return new ScoreboardAccessible(static_cast<frmScoreboard*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallScoreboardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ScoreboardFactory);
        return true;
    }();
    (void)installed;
}

ScoreTableAccessible::ScoreTableAccessible(QWidget* window, const Grid& grid)
    : window_(window), grid_(grid) {}

// A zero id marks a cell that was never asked for. The others belong to Qt's registry and would
// stay there, pointing at a dead table, if they were not deleted here.
ScoreTableAccessible::~ScoreTableAccessible() {
    for (QAccessible::Id id : cellIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

QWindow* ScoreTableAccessible::window() const {
    return window_ != nullptr ? window_->windowHandle() : nullptr;
}

QAccessibleInterface* ScoreTableAccessible::parent() const {
    return window_ != nullptr ? QAccessible::queryAccessibleInterface(window_.data()) : nullptr;
}

// Cells are numbered row by row: index 9 is row 2, column 1.
QAccessibleInterface* ScoreTableAccessible::child(int index) const {
    return index >= 0 && index < childCount() ? cellAt(index / kColumns, index % kColumns)
                                              : nullptr;
}

// Each step goes through cellAt, so a search also creates the cells it passes that do not exist
// yet.
int ScoreTableAccessible::indexOfChild(const QAccessibleInterface* item) const {
    for (int i = 0; i < childCount(); ++i) {
        if (child(i) == item) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* ScoreTableAccessible::cellAt(int row, int column) const {
    if (row < 0 || row >= kHandKinds || column < 0 || column >= kColumns) {
        return nullptr;
    }
    // A reference, so that the new id is stored in the array. Keeping it means the same position
    // gives the same interface each time, which the pointer comparison in indexOfChild depends on.
    QAccessible::Id& id =
        const_cast<ScoreTableAccessible*>(this)->cellIds_[row * kColumns + column];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new ScoreCellAccessible(const_cast<ScoreTableAccessible*>(this), row, column));
    }
    return QAccessible::accessibleInterface(id);
}

QString ScoreTableAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? QCoreApplication::translate("zandrel::ScoreTable", "Hands made")
                                  : QString();
}

// Starts from a null rectangle, which united() ignores, and grows to enclose the panels in screen
// coordinates. Each grid entry must be set.
QRect ScoreTableAccessible::rect() const {
    QRect area;
    for (const auto& row : grid_) {
        for (Panel3D* panel : row) {
            area = area.united(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()));
        }
    }
    return area;
}

QAccessible::State ScoreTableAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    state.invisible = window_ == nullptr || !window_->isVisible();
    return state;
}

void* ScoreTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

QString ScoreTableAccessible::columnDescription(int column) const {
    return ColumnName(column);
}

QString ScoreTableAccessible::rowDescription(int row) const {
    return row >= 0 && row < kHandKinds ? SpokenCaption(grid_[row][0]->caption()) : QString();
}

}  // namespace zandrel

#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <vector>

#include "ui/read_only_accessible_table.h"

namespace zandrel {

class BoardSurface;
class BoardHeaderAccessible;

// Lets assistive technology read the main window's client area in reading
// order: the controls laid on it and, between those above the cards and those
// below, the board as a table. Runs once however often it is called.
void InstallBoardAccessibility();

// The board as a table of 8 columns by 7 rows, as the cards were dealt: each
// cell a card (or empty), the cell under the keyboard's frame the current one,
// and a summary of the marked cards as its description.
class BoardTableAccessible : public QAccessibleInterface, public ReadOnlyAccessibleTable {
  public:
    explicit BoardTableAccessible(BoardSurface* surface) : surface_(surface) {}
    ~BoardTableAccessible() override;

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* item) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;

    // The header of a row or a column (from 0), made when first asked for.
    QAccessibleInterface* RowHeader(int row) const;
    QAccessibleInterface* ColumnHeader(int column) const;

  private:
    QAccessibleInterface* Header(Qt::Orientation line, int index) const;

    QPointer<BoardSurface> surface_;
    mutable std::vector<QAccessible::Id> rowHeaderIds_;
    mutable std::vector<QAccessible::Id> columnHeaderIds_;
};

// A part of the board's table with no object and no children of its own: a cell
// or a header, in the table's window, gone with the board.
class BoardPartAccessible : public QAccessibleInterface {
  public:
    explicit BoardPartAccessible(BoardSurface* surface) : surface_(surface) {}

    bool isValid() const override { return surface_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

  protected:
    QPointer<BoardSurface> surface_;
};

// One cell of the board: the card's name ("Ten of Hearts") or "Empty", where it
// lies ("Column 3, row 5, marked") and whether it is marked (selected).
class BoardCellAccessible : public BoardPartAccessible, public QAccessibleTableCellInterface {
  public:
    BoardCellAccessible(BoardSurface* surface, int column, int row)
        : BoardPartAccessible(surface), column_(column), row_(row) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_ - 1; }
    int rowIndex() const override { return row_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    int column_;  // from 1, as the board counts
    int row_;
};

}  // namespace zandrel

namespace zandrel {

// The header of one row ("Row 6") or one column ("Column 3") of the board, so
// that a screen reader moving the frame into another row or column says which
// one once, then the card. Covers the cells of its line.
class BoardHeaderAccessible : public BoardPartAccessible {
  public:
    BoardHeaderAccessible(BoardSurface* surface, Qt::Orientation line, int index)
        : BoardPartAccessible(surface), line_(line), index_(index) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override {
        return line_ == Qt::Horizontal ? QAccessible::RowHeader : QAccessible::ColumnHeader;
    }
    QAccessible::State state() const override;

  private:
    Qt::Orientation line_;  // a row runs across, a column down
    int index_;             // from 0
};

}  // namespace zandrel

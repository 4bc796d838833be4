/*
 * Presents the board's window to assistive technology as a tree: the surface is a pane, the table
 * is one of its children, and the cells are the table's children. Names, states and places are
 * worked out from the surface at each query, so they follow the game without being updated. The
 * surface supplies the table and cell items, while the table registers its header items on demand
 * and deletes them itself. The board counts columns and rows from 1 and the accessible interfaces
 * from 0, so indexes are converted where the two meet. Queries that need the surface return null,
 * empty or false once it is gone.
 */
#include "board/qt/board_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "board/card_library/card_name.h"
#include "board/keyboard_focus.h"
#include "board/qt/board_surface.h"

namespace zandrel {

namespace {

// One thing read on the client area: a control laid on it, or the board.
struct ReadingItem {
    QWidget* widget = nullptr;  // null for the board
    QRect area;
};

// The client area as a pane whose children are read top to bottom, left to right:
// the toolbar and the timer, the board, the hand panels, the status bar.
class BoardSurfaceAccessible : public QAccessibleWidget {
  public:
    explicit BoardSurfaceAccessible(BoardSurface* surface)
        : QAccessibleWidget(surface, QAccessible::Pane) {}

    // The list is rebuilt at each call, so a count and an index agree only while the controls keep
    // their number and places.
    int childCount() const override { return static_cast<int>(Items().size()); }

    QAccessibleInterface* child(int index) const override {
        const std::vector<ReadingItem> items = Items();
        if (index < 0 || index >= static_cast<int>(items.size())) {
            return nullptr;
        }
        return items[index].widget != nullptr
                   ? QAccessible::queryAccessibleInterface(items[index].widget)
                   : Surface()->TableItem();
    }

    int indexOfChild(const QAccessibleInterface* item) const override {
        if (item == nullptr) {
            return -1;
        }
        const std::vector<ReadingItem> items = Items();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const bool board = items[i].widget == nullptr && item == Surface()->TableItem();
            // The table has no QObject, so it is matched by its address and a control by its
            // widget. The null test on the widget keeps another item without an object from
            // matching the board's entry.
            if (board || (items[i].widget != nullptr && item->object() == items[i].widget)) {
                return i;
            }
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override {
        // Cells are not widgets, so the keyboard focus stays on the surface; the table then names
        // the cell under the frame.
        return Surface()->hasFocus() ? Surface()->TableItem()->focusChild() : nullptr;
    }

  private:
    BoardSurface* Surface() const { return static_cast<BoardSurface*>(widget()); }

    std::vector<ReadingItem> Items() const {
        std::vector<ReadingItem> items;
        for (QWidget* child : Surface()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A dialog can be a direct child of the surface and yet a window of its own: it does
            // not lie on the client area, and its geometry is in screen coordinates.
            if (!child->isWindow()) {
                items.push_back({child, child->geometry()});
            }
        }
        // Controls above the cards come first; a tie goes to the control.
        const QRect board =
            Surface()->TableItem()->rect().translated(-Surface()->mapToGlobal(QPoint(0, 0)));
        // Tops are compared exactly: a control at top 10 is read before one at top 11, even if it
        // lies further right. The stable sort keeps controls with the same corner in the order
        // findChildren gave.
        std::stable_sort(items.begin(), items.end(),
                         [](const ReadingItem& a, const ReadingItem& b) {
                             return a.area.top() != b.area.top() ? a.area.top() < b.area.top()
                                                                 : a.area.left() < b.area.left();
                         });
        // The board's rectangle was brought from screen to client coordinates above, so the tops
        // can be compared. With controls at tops 5, 60 and 400 and the board at 60, the board goes
        // in at index 2, before the last control.
        const auto below = std::find_if(items.begin(), items.end(), [&](const ReadingItem& item) {
            return item.area.top() > board.top();
        });
        items.insert(below, ReadingItem{nullptr, board});
        return items;
    }
};

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
    // The name must match the one in the class's meta-object, namespace included; renaming either
    // without this string would leave the surface with another interface. Null for other classes
    // lets Qt go on looking.
    if (className == QLatin1String("zandrel::BoardSurface") && object != nullptr &&
        object->isWidgetType()) {
        return new BoardSurfaceAccessible(static_cast<BoardSurface*>(object));
    }
    return nullptr;
}

QRect OnScreen(const BoardSurface& surface, const QRect& area) {
    // The surface's transform turns board coordinates into window coordinates first. After that
    // only the corner needs moving to the screen, as the size is already right.
    const QRect shown = surface.transform().ToWindow(area);
    return QRect(surface.mapToGlobal(shown.topLeft()), shown.size());
}

}  // namespace

void InstallBoardAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)installed;
}

// The table.

BoardTableAccessible::~BoardTableAccessible() {
    for (const std::vector<QAccessible::Id>* ids : {&rowHeaderIds_, &columnHeaderIds_}) {
        for (QAccessible::Id id : *ids) {
            // An id of 0 is a header that was never asked for. The others are registered with
            // QAccessible, which is why they are deleted through it by id.
            if (id != 0) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }
}

QAccessibleInterface* BoardTableAccessible::RowHeader(int row) const {
    // Horizontal stands for a row because its cells run across, the reverse of Qt's item views,
    // where the horizontal header names the columns. The range test here also guards the indexing
    // in Header.
    return row >= 0 && row < rowCount() ? Header(Qt::Horizontal, row) : nullptr;
}

QAccessibleInterface* BoardTableAccessible::ColumnHeader(int column) const {
    return column >= 0 && column < columnCount() ? Header(Qt::Vertical, column) : nullptr;
}

QAccessibleInterface* BoardTableAccessible::Header(Qt::Orientation line, int index) const {
    if (surface_ == nullptr) {
        return nullptr;
    }
    std::vector<QAccessible::Id>& ids = line == Qt::Horizontal ? rowHeaderIds_ : columnHeaderIds_;
    // The first call fills the list with zeros, meaning not made yet; the counts are constant, so
    // later calls change nothing and the ids stay.
    ids.resize(line == Qt::Horizontal ? rowCount() : columnCount());
    if (ids[index] == 0) {
        ids[index] = QAccessible::registerAccessibleInterface(
            new BoardHeaderAccessible(surface_, line, index));
    }
    return QAccessible::accessibleInterface(ids[index]);
}

QWindow* BoardTableAccessible::window() const {
    // The handle belongs to the top-level widget and is null until its native window has been
    // created.
    return surface_ != nullptr ? surface_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardTableAccessible::parent() const {
    return surface_ != nullptr ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
}

int BoardTableAccessible::childCount() const {
    // Only cells count as children; headers are reached through RowHeader and ColumnHeader.
    return surface_ != nullptr ? BoardSurface::kTableColumns * BoardSurface::kTableRows : 0;
}

QAccessibleInterface* BoardTableAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Children run row by row: with eight columns, index 19 is row 2, column 3, which cellAt turns
    // into the board's column 4, row 3.
    return cellAt(index / BoardSurface::kTableColumns, index % BoardSurface::kTableColumns);
}

int BoardTableAccessible::indexOfChild(const QAccessibleInterface* item) const {
    for (int i = 0; i < childCount(); ++i) {
        // Comparing addresses needs CellItem to give the same item each time for the same cell.
        if (child(i) == item) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* BoardTableAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* cell = child(i);
        // Cells are tried from the top row down, so where two areas overlap the upper row wins,
        // and an uncovered card comes before an empty cell below it.
        if (cell->rect().contains(x, y) && !cell->text(QAccessible::Name).isEmpty()) {
            return cell;
        }
    }
    return nullptr;
}

QAccessibleInterface* BoardTableAccessible::focusChild() const {
    if (surface_ == nullptr || !surface_->focusedCard()) {
        return nullptr;
    }
    return surface_->CellItem(surface_->focusedCard()->column, surface_->focusedCard()->row);
}

QString BoardTableAccessible::text(QAccessible::Text t) const {
    if (surface_ == nullptr) {
        return {};
    }
    if (t == QAccessible::Name) {
        return QCoreApplication::translate("zandrel::BoardTable", "Board");
    }
    if (t != QAccessible::Description) {
        return {};
    }
    QStringList marked;
    for (QAccessibleInterface* cell : selectedCells()) {
        marked << cell->text(QAccessible::Name);
    }
    if (marked.isEmpty()) {
        return QCoreApplication::translate("zandrel::BoardTable", "No cards marked");
    }
    // One card needs a sentence of its own: here %1 is the card's name, while in the plural text
    // it is the count and %2 the list of names.
    if (marked.size() == 1) {
        return QCoreApplication::translate("zandrel::BoardTable", "1 card marked: %1")
            .arg(marked.front());
    }
    return QCoreApplication::translate("zandrel::BoardTable", "%1 cards marked: %2")
        .arg(marked.size())
        .arg(marked.join(QStringLiteral(", ")));
}

QRect BoardTableAccessible::rect() const {
    if (surface_ == nullptr) {
        return {};
    }
    QRect area;
    for (int i = 0; i < childCount(); ++i) {
        // Empty cells have a place too, so the area spans the whole grid and not just the cards
        // left.
        area = area.united(child(i)->rect());
    }
    return area;
}

QAccessible::State BoardTableAccessible::state() const {
    QAccessible::State state;
    state.focusable = true;
    state.focused = surface_ != nullptr && surface_->hasFocus();
    state.readOnly = true;
    state.multiSelectable = true;
    return state;
}

void* BoardTableAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast has to happen before the pointer becomes void*, since the table interface is a base
    // with its own address within the object.
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                               : nullptr;
}

QAccessibleInterface* BoardTableAccessible::cellAt(int row, int column) const {
    if (surface_ == nullptr || row < 0 || row >= BoardSurface::kTableRows || column < 0 ||
        column >= BoardSurface::kTableColumns) {
        return nullptr;
    }
    // The order of the arguments turns round here: row first for Qt, column first for the board.
    return surface_->CellItem(column + 1, row + 1);
}

int BoardTableAccessible::selectedCellCount() const {
    return static_cast<int>(selectedCells().size());
}

// Marked cards in the order they were marked, as the board keeps them.
QList<QAccessibleInterface*> BoardTableAccessible::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    const Board* board = surface_ != nullptr ? surface_->boardForReading() : nullptr;
    if (board == nullptr) {
        return cells;
    }
    for (CardId k : board->Selection) {
        // The selection can hold kNoCard or a card no longer on the board. Both are skipped, as
        // neither has a cell to report; for the rest, GetUser3 gives the column and GetUser4 the
        // row.
        if (k != kNoCard && StandsOnBoard(*board, k)) {
            cells << surface_->CellItem(board->cards.GetUser3(k), board->cards.GetUser4(k));
        }
    }
    return cells;
}

QString BoardTableAccessible::columnDescription(int column) const {
    return QCoreApplication::translate("zandrel::BoardTable", "Column %1").arg(column + 1);
}

QString BoardTableAccessible::rowDescription(int row) const {
    return QCoreApplication::translate("zandrel::BoardTable", "Row %1").arg(row + 1);
}

int BoardTableAccessible::columnCount() const {
    return BoardSurface::kTableColumns;
}

int BoardTableAccessible::rowCount() const {
    return BoardSurface::kTableRows;
}

// The cells.

QWindow* BoardPartAccessible::window() const {
    return surface_ != nullptr ? surface_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* BoardPartAccessible::parent() const {
    return surface_ != nullptr ? surface_->TableItem() : nullptr;
}

QAccessibleInterface* BoardCellAccessible::table() const {
    return parent();
}

QString BoardCellAccessible::text(QAccessible::Text t) const {
    if (surface_ == nullptr) {
        return {};
    }
    const Board* board = surface_->boardForReading();
    // The Description case uses the board without a null test once k is a card, so CardAt must
    // give kNoCard when there is no board to read.
    const CardId k = surface_->CardAt(column_, row_);
    switch (t) {
        case QAccessible::Name:
            return k == kNoCard ? QCoreApplication::translate("zandrel::BoardTable", "Empty")
                                : QString::fromStdString(CardName(k));
        case QAccessible::Description:
            if (k == kNoCard) {
                return QCoreApplication::translate("zandrel::BoardTable",
                                                   "Column %1, row %2, empty")
                    .arg(column_)
                    .arg(row_);
            }
            // A value of -1 in GetUser2 is the mark, the same test PaintBoard makes before drawing
            // it. Each text is a whole sentence, so a translation can order its parts freely.
            return (board->cards.GetUser2(k) == -1
                        ? QCoreApplication::translate("zandrel::BoardTable",
                                                      "Column %1, row %2, marked")
                        : QCoreApplication::translate("zandrel::BoardTable",
                                                      "Column %1, row %2, not marked"))
                .arg(column_)
                .arg(row_);
        default:
            return {};
    }
}

QRect BoardCellAccessible::rect() const {
    const Board* board = surface_ != nullptr ? surface_->boardForReading() : nullptr;
    if (board == nullptr) {
        return {};
    }
    const CardId k = surface_->CardAt(column_, row_);
    if (k == kNoCard) {
        // An empty cell still gets a place, one card wide and one row step high, so it can be
        // found by position and counts in the areas of the table and headers.
        return OnScreen(*surface_, QRect(board->CellX(column_), board->CellY(row_),
                                         board->gblCardWidth, board->gblRowOffset));
    }
    const CardArea area = VisibleCardArea(*board, k);
    return OnScreen(*surface_, QRect(area.x, area.y, area.width, area.height));
}

bool BoardCellAccessible::isSelected() const {
    const CardId k = surface_ != nullptr ? surface_->CardAt(column_, row_) : kNoCard;
    return k != kNoCard && surface_->boardForReading()->cards.GetUser2(k) == -1;
}

QAccessible::State BoardCellAccessible::state() const {
    QAccessible::State state;
    const bool card = surface_ != nullptr && surface_->CardAt(column_, row_) != kNoCard;
    state.focusable = card;
    state.selectable = card;
    state.selected = isSelected();
    // The cell compares itself with the framed card; whether the surface has the keyboard is
    // tested in the pane's focusChild.
    state.focused = card && surface_->focusedCard() && surface_->focusedCard()->column == column_ &&
                    surface_->focusedCard()->row == row_;
    state.active = state.focused;
    state.readOnly = true;
    return state;
}

QList<QAccessibleInterface*> BoardCellAccessible::columnHeaderCells() const {
    // The downcast relies on table() returning the surface's TableItem, or null once the surface
    // is gone.
    const auto* board = static_cast<const BoardTableAccessible*>(table());
    // Headers count from 0: a cell in column 3 asks for header 2, whose text is "Column 3" again.
    return board != nullptr ? QList<QAccessibleInterface*>{board->ColumnHeader(column_ - 1)}
                            : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> BoardCellAccessible::rowHeaderCells() const {
    const auto* board = static_cast<const BoardTableAccessible*>(table());
    return board != nullptr ? QList<QAccessibleInterface*>{board->RowHeader(row_ - 1)}
                            : QList<QAccessibleInterface*>{};
}

void* BoardCellAccessible::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
}

// The headers.

QString BoardHeaderAccessible::text(QAccessible::Text t) const {
    if (surface_ == nullptr || t != QAccessible::Name) {
        return {};
    }
    // The wording comes from the table's own descriptions, so a header and its table cannot
    // disagree.
    const QAccessibleTableInterface* board = surface_->TableItem()->tableInterface();
    return line_ == Qt::Horizontal ? board->rowDescription(index_)
                                   : board->columnDescription(index_);
}

QRect BoardHeaderAccessible::rect() const {
    if (surface_ == nullptr) {
        return {};
    }
    QRect area;
    const int length =
        line_ == Qt::Horizontal ? BoardSurface::kTableColumns : BoardSurface::kTableRows;
    // The loop runs along the line while the other index stays fixed: row header 5 joins the cells
    // of row 6 from column 1 on, and column header 2 those of column 3 from row 1 down.
    for (int i = 1; i <= length; ++i) {
        const QAccessibleInterface* cell = line_ == Qt::Horizontal
                                               ? surface_->CellItem(i, index_ + 1)
                                               : surface_->CellItem(index_ + 1, i);
        area = area.united(cell->rect());
    }
    return area;
}

QAccessible::State BoardHeaderAccessible::state() const {
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

}  // namespace zandrel

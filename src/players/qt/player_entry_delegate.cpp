/*
 * Splits a roster entry at its TABs and paints it as three columns of one list row. The style
 * first draws the row's background and selection without any text; the three texts then go on top,
 * each already shortened to the area worked out for it. That layout depends only on the entry, the
 * font metrics and the row's rectangle. Columns are measured in widths of a space, so the font has
 * to be fixed-pitch for rows and headings to agree.
 */
#include "players/qt/player_entry_delegate.h"

#include <QApplication>
#include <QPainter>

#include "common/text_lines.h"
#include "common/windows1252.h"

namespace zandrel {

namespace {

constexpr char32_t kReplacementMark = 0xFFFD;

// The entry's three TAB-separated fields, without the padding around them.
std::array<std::string_view, 3> Fields(std::string_view entry) {
    std::array<std::string_view, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The last field takes all that is left, further TABs included. An entry with too few TABs
        // ends the loop early and leaves the remaining fields empty.
        const std::size_t tab = i + 1 < fields.size() ? entry.find('\t') : std::string_view::npos;
        fields[i] = TrimBlanks(entry.substr(0, tab));
        if (tab == std::string_view::npos) {
            break;
        }
        entry.remove_prefix(tab + 1);
    }
    return fields;
}

}  // namespace

QString PrintableText(std::string_view singleByte) {
    QString shown;
    shown.reserve(static_cast<qsizetype>(singleByte.size()));
    for (const char c : singleByte) {
        const char32_t codePoint = Windows1252ToCodePoint(static_cast<unsigned char>(c));
        // One UTF-16 unit is enough, because Windows-1252 has no character beyond U+FFFF.
        const QChar character(static_cast<char16_t>(codePoint));
        shown += character.isPrint() ? character : QChar(static_cast<char16_t>(kReplacementMark));
    }
    return shown;
}

PlayerEntryDelegate::PlayerEntryDelegate(int entryRole, QObject* parent)
    : QStyledItemDelegate(parent), entryRole_(entryRole) {}

std::array<PlayerEntryDelegate::Cell, 3> PlayerEntryDelegate::LayOut(const std::string& entry,
                                                                     const QFontMetrics& metrics,
                                                                     const QRect& row) {
    // With a space 8 pixels wide, the name runs from 2 to 249 pixels after the row's left edge, 31
    // characters, and the bankroll starts at 258.
    const int character = metrics.horizontalAdvance(' ');
    const std::array<std::string_view, 3> fields = Fields(entry);
    std::array<Cell, 3> cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int left = row.left() + kEntryTextIndent + kEntryColumnStarts[i] * character;
        // One character of room before the next column, so columns never touch.
        const int right = i + 1 < cells.size() ? row.left() + kEntryTextIndent +
                                                     (kEntryColumnStarts[i + 1] - 1) * character - 1
                                               : row.right();
        cells[i].area = QRect(QPoint(left, row.top()), QPoint(right, row.bottom()));
        cells[i].text =
            metrics.elidedText(PrintableText(fields[i]), Qt::ElideRight, cells[i].area.width());
    }
    return cells;
}

void PlayerEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Without this the style would draw the row's display text beneath the three columns.
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const bool selected = option.state & QStyle::State_Selected;
    const std::string entry = index.data(entryRole_).toByteArray().toStdString();
    painter->save();
    painter->setFont(background.font);
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (const Cell& cell : LayOut(entry, QFontMetrics(background.font), option.rect)) {
        painter->drawText(cell.area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          cell.text);
    }
    painter->restore();
}

QSize PlayerEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    return {1, QStyledItemDelegate::sizeHint(option, index).height()};
}

}  // namespace zandrel

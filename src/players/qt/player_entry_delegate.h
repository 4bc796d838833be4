#pragma once

#include <QStyledItemDelegate>
#include <array>
#include <string>
#include <string_view>

namespace zandrel {

// Where the three columns of a player-list row start, in characters of the
// list's fixed-pitch font: the TAB stops of the entry's name, bankroll and
// average score. The headings stand over the same places.
inline constexpr std::array<int, 3> kEntryColumnStarts = {0, 32, 48};
// The room between the list's left edge and the first character.
inline constexpr int kEntryTextIndent = 2;

// The single-byte text as the screen shows it: every character that cannot be
// shown safely (control codes, line breaks and undefined bytes that a damaged
// roster may hold) becomes the replacement mark U+FFFD.
QString PrintableText(std::string_view singleByte);

// Draws a player-list row as its three columns, each kept inside its own: a
// name too long for its column is cut short with an ellipsis, so no name,
// however odd, can push the money out from under its heading.
class PlayerEntryDelegate : public QStyledItemDelegate {
  public:
    struct Cell {
        QRect area;
        QString text;
    };

    // `entryRole` holds the row's entry, as FormatPlayerEntry made it.
    PlayerEntryDelegate(int entryRole, QObject* parent);

    // Where each column's text goes in `row` and what it shows.
    static std::array<Cell, 3> LayOut(const std::string& entry, const QFontMetrics& metrics,
                                      const QRect& row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    // As tall as a line, and never wider than the list: nothing to scroll sideways to.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  private:
    int entryRole_;
};

}  // namespace zandrel

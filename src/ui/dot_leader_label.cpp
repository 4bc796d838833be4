/*
 * Draws a "caption . . . value" line with its dots fitted to the label's width, while the label's
 * text stays as it was set. Both measuring and painting split the text afresh at its leader, so no
 * parsed copy can fall out of step with it. Text without a leader is left to QLabel.
 */
#include "ui/dot_leader_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <optional>

namespace zandrel {
namespace {

struct LeaderLine {
    QString caption;
    QString value;
};

// The leader is the first run of dots parted by blanks; a figure's own separator
// ("$1.000") is never followed by a blank and a dot.
std::optional<LeaderLine> SplitAtLeader(const QString& line) {
    // In "Cost . . . $1.000" the leader starts at index 5, giving the caption "Cost". The loop
    // below then skips dots and blanks up to "$", giving the value "$1.000". The value is empty if
    // the line ends with the dots.
    const qsizetype leader = line.indexOf(QStringLiteral(". ."));
    if (leader < 0) {
        return std::nullopt;
    }
    qsizetype valueStart = leader;
    while (valueStart < line.size() &&
           (line[valueStart] == QLatin1Char('.') || line[valueStart].isSpace())) {
        ++valueStart;
    }
    return LeaderLine{line.left(leader).trimmed(), line.mid(valueStart).trimmed()};
}

}  // namespace

QSize DotLeaderLabel::sizeHint() const {
    return minimumSizeHint();
}

// The dots written in the text are not counted, so a layout may make the label narrower than its
// literal text.
QSize DotLeaderLabel::minimumSizeHint() const {
    const std::optional<LeaderLine> line = SplitAtLeader(text());
    if (!line) {
        return QLabel::minimumSizeHint();
    }
    const QFontMetrics metrics(font());
    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    int width = metrics.horizontalAdvance(line->caption);
    if (!line->value.isEmpty()) {
        width += blank + metrics.horizontalAdvance(line->value);
    }
    const QMargins margins = contentsMargins();
    return QSize(width + margins.left() + margins.right(),
                 metrics.height() + margins.top() + margins.bottom());
}

void DotLeaderLabel::paintEvent(QPaintEvent* event) {
    const std::optional<LeaderLine> line = SplitAtLeader(text());
    if (!line) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, line->caption);
    painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, line->value);

    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const int pitch = metrics.horizontalAdvance(QStringLiteral(". "));
    const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
    const int from = metrics.horizontalAdvance(line->caption) + blank;
    const int to =
        room.width() - (line->value.isEmpty() ? 0 : metrics.horizontalAdvance(line->value) + blank);
    // Drawing at a point places the baseline there, so the vertical centring of the caption and
    // value is worked out by hand.
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    // The start is rounded up to a multiple of the pitch: from 47 with pitch 8 gives 54 / 8 * 8 =
    // 48. Labels with the same left edge and font thus share dot columns. A dot that would run
    // past the limit is left out.
    for (int x = (from + pitch - 1) / pitch * pitch; x + dot <= to; x += pitch) {
        painter.drawText(QPoint(room.left() + x, baseline), QStringLiteral("."));
    }
}

}  // namespace zandrel

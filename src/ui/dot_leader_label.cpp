#include "ui/dot_leader_label.h"

#include <QFontMetrics>
#include <QPainter>

namespace zandrel {

void DotLeaderLabel::paintEvent(QPaintEvent* event) {
    const QString line = text();
    // The leader is the first run of dots parted by blanks; a figure's own separator
    // ("$1.000") is never followed by a blank and a dot.
    const qsizetype leader = line.indexOf(QStringLiteral(". ."));
    if (leader < 0) {
        QLabel::paintEvent(event);
        return;
    }
    qsizetype valueStart = leader;
    while (valueStart < line.size() &&
           (line[valueStart] == QLatin1Char('.') || line[valueStart].isSpace())) {
        ++valueStart;
    }
    const QString caption = line.left(leader).trimmed();
    const QString value = line.mid(valueStart);

    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QFontMetrics metrics(font());
    const QRect room = contentsRect();
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter, value);

    const int blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const int pitch = metrics.horizontalAdvance(QStringLiteral(". "));
    const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
    const int from = metrics.horizontalAdvance(caption) + blank;
    const int to = room.width() - metrics.horizontalAdvance(value) - blank;
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    for (int x = (from + pitch - 1) / pitch * pitch; x + dot <= to; x += pitch) {
        painter.drawText(QPoint(room.left() + x, baseline), QStringLiteral("."));
    }
}

}  // namespace zandrel

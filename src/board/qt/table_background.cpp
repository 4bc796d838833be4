#include "board/qt/table_background.h"

#include <QColor>
#include <QPainter>

#include "ui/table_transform.h"

namespace zandrel {

void PaintTableBackground(QPainter& painter, QSize window, const TableTransform& transform) {
    const QRect shown = transform.LayoutArea();
    painter.fillRect(QRect(0, 0, window.width(), shown.top()), QColor(0, 0, 0));
    painter.fillRect(QRect(0, shown.bottom(), window.width(), window.height() - shown.bottom()),
                     QColor(0, 0, 255));
    // 257 bands over a scale 512 units high, the last two both full blue.
    const qreal unit = shown.height() / 512.0;
    for (int k = 0; k <= 256; ++k) {
        const QRectF band(0, shown.top() + 2 * k * unit, window.width(), 2 * unit + 1);
        painter.fillRect(band, QColor(0, 0, qMin(k, 255)));
    }
}

}  // namespace zandrel

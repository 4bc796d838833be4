#include "board/qt/table_background.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <functional>

#include "ui/pixel_stores.h"
#include "ui/table_transform.h"

namespace zandrel {

namespace {

// Every area of the background in the order it is laid, later ones over earlier ones.
void ForEachBackgroundArea(QSize window, const TableTransform& transform,
                           const std::function<void(const QRectF&, QRgb)>& fill) {
    const QRect shown = transform.LayoutArea();
    fill(QRect(0, 0, window.width(), shown.top()), qRgb(0, 0, 0));
    fill(QRect(0, shown.bottom(), window.width(), window.height() - shown.bottom()),
         qRgb(0, 0, 255));
    // 257 bands over a scale 512 units high, the last two both full blue.
    const qreal unit = shown.height() / 512.0;
    for (int k = 0; k <= 256; ++k) {
        fill(QRectF(0, shown.top() + 2 * k * unit, window.width(), 2 * unit + 1),
             qRgb(0, 0, qMin(k, 255)));
    }
}

// The device pixels a painter without antialiasing fills for `area`: each edge
// rounded on its own.
QRect FilledPixels(const QPainter& painter, const QRectF& area) {
    const QRectF device = painter.deviceTransform().mapRect(area);
    const int left = qRound(device.left());
    const int top = qRound(device.top());
    const int right = qRound(device.right());
    const int bottom = qRound(device.bottom());
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)),
                 QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

}  // namespace

void PaintTableBackground(QPainter& painter, QSize window, const TableTransform& transform) {
    ForEachBackgroundArea(window, transform, [&painter](const QRectF& area, QRgb colour) {
        painter.fillRect(area, QColor(colour));
    });
}

void FillTableBackground(QPainter& painter, QImage& canvas, QSize window,
                         const TableTransform& transform, const std::vector<QRect>& leftOut) {
    // Every area runs the window's width: the colour of a row is that of the
    // last area over it, and each row is written once.
    const QRect whole = canvas.rect();
    std::vector<QRgb> rowColour(whole.height());
    std::vector<bool> rowFilled(whole.height(), false);
    QRect across;
    ForEachBackgroundArea(window, transform, [&](const QRectF& area, QRgb colour) {
        const QRect pixels = FilledPixels(painter, area).intersected(whole);
        if (pixels.isEmpty()) {
            return;
        }
        across = pixels;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            rowColour[y] = colour;
            rowFilled[y] = true;
        }
    });
    std::vector<QRect> gaps = leftOut;
    std::sort(gaps.begin(), gaps.end(),
              [](const QRect& a, const QRect& b) { return a.left() < b.left(); });
    const qsizetype stride = canvas.bytesPerLine();
    uchar* bits = canvas.bits();
    const bool streaming = WorthStreaming(canvas.sizeInBytes());
    for (int y = 0; y < whole.height(); ++y) {
        if (!rowFilled[y]) {
            continue;
        }
        auto* line = reinterpret_cast<QRgb*>(bits + y * stride);
        int from = across.left();
        const auto fillTo = [&](int end) {
            if (end <= from) {
                return;
            }
            if (streaming) {
                FillPixels(line + from, rowColour[y], end - from);
            } else {
                std::fill(line + from, line + end, rowColour[y]);
            }
        };
        for (const QRect& gap : gaps) {
            if (y < gap.top() || y > gap.bottom()) {
                continue;
            }
            fillTo(std::min(gap.left(), across.right() + 1));
            from = std::max(from, gap.right() + 1);
        }
        fillTo(across.right() + 1);
    }
    FinishPixelStores();
}

}  // namespace zandrel

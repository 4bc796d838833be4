/*
 * Measures how much detail finer than a logical pixel a widget draws, by grabbing it as an image
 * and counting the 2 x 2 blocks that are not of one colour. Both public counts share that scan and
 * differ in what they grab and leave out.
 */
#include "support/qt/crispness.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace zandrel::testing {

namespace {

// The aligned 2 x 2 blocks of `shot` whose pixels differ, leaving out those that
// lie in `skipped` (logical pixels).
int FineBlocksOf(const QPixmap& shot, const QRegion& skipped) {
    const QImage image = shot.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = shot.devicePixelRatio();
    int fine = 0;
    // An odd last row or column forms no whole block and is left out.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            // The block's top left corner decides: at ratio 2, device pixel (10, 6) is tested as
            // logical (5, 3).
            if (skipped.contains(QPointF(x / ratio, y / ratio).toPoint())) {
                continue;
            }
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first ||
                image.pixel(x + 1, y + 1) != first) {
                ++fine;
            }
        }
    }
    return fine;
}

}  // namespace

bool OnPixelRatioTwo() {
    return qFuzzyCompare(qApp->devicePixelRatio(), 2.0);
}

int FineDetailBlocks(QWidget& window) {
    QRegion children;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        // A child that is a window of its own is not part of the grab, so it must not mask
        // anything.
        if (child->isVisibleTo(&window) && !child->isWindow()) {
            children += QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
        }
    }
    return FineBlocksOf(window.grab(), children);
}

int FineDetailBlocksIn(QWidget& widget, const QRect& area) {
    return FineBlocksOf(widget.grab(area), QRegion());
}

}  // namespace zandrel::testing

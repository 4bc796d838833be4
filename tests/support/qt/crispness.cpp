#include "support/qt/crispness.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace zandrel::testing {

bool OnPixelRatioTwo() {
    return qFuzzyCompare(qApp->devicePixelRatio(), 2.0);
}

int FineDetailBlocks(QWidget& window) {
    const QPixmap shot = window.grab();
    const QImage image = shot.toImage().convertToFormat(QImage::Format_ARGB32);
    const qreal ratio = shot.devicePixelRatio();
    QRegion children;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isVisibleTo(&window) && !child->isWindow()) {
            children += QRect(child->mapTo(&window, QPoint(0, 0)), child->size());
        }
    }
    int fine = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            if (children.contains(QPointF(x / ratio, y / ratio).toPoint())) {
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

}  // namespace zandrel::testing

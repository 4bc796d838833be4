#include "ui/text_fit.h"

#include <QFontMetrics>

namespace zandrel {
namespace {

bool Fits(const QFont& font, const QRect& room, int flags, const QString& text) {
    const QRect needed = QFontMetrics(font).boundingRect(room, flags, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

QFont Scaled(const QFont& font, double scale) {
    QFont scaled(font);
    if (font.pointSizeF() > 0) {
        scaled.setPointSizeF(font.pointSizeF() * scale);
    } else {
        scaled.setPixelSize(qMax(1, qRound(font.pixelSize() * scale)));
    }
    return scaled;
}

}  // namespace

QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text, double smallest) {
    if (text.isEmpty() || Fits(font, room, flags, text)) {
        return font;
    }
    constexpr double kStep = 0.05;
    double scale = 1.0 - kStep;
    for (; scale > smallest; scale -= kStep) {
        const QFont smaller = Scaled(font, scale);
        if (Fits(smaller, room, flags, text)) {
            return smaller;
        }
    }
    return Scaled(font, smallest);
}

}  // namespace zandrel

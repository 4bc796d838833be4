#include "ui/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace zandrel {
namespace {

constexpr const char* kDesignedFont = "zandrelDesignedFont";
constexpr double kStep = 0.05;
constexpr double kSmallest = 0.7;

// The font a control was given before any fitting, kept on it so a shorter text grows back.
QFont DesignedFont(QWidget& control) {
    const QVariant kept = control.property(kDesignedFont);
    if (kept.isValid()) {
        return kept.value<QFont>();
    }
    control.setProperty(kDesignedFont, control.font());
    return control.font();
}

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

QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text,
                double smallest) {
    if (text.isEmpty() || Fits(font, room, flags, text)) {
        return font;
    }
    double scale = 1.0 - kStep;
    for (; scale > smallest; scale -= kStep) {
        const QFont smaller = Scaled(font, scale);
        if (Fits(smaller, room, flags, text)) {
            return smaller;
        }
    }
    return Scaled(font, smallest);
}

void FitLabelText(QLabel& label) {
    const QFont designed = DesignedFont(label);
    const int flags =
        static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    label.setFont(FontToFit(designed, label.contentsRect(), flags, label.text(), kSmallest));
}

void FitButtonText(QPushButton& button) {
    const QFont designed = DesignedFont(button);
    button.setFont(designed);
    for (double scale = 1.0 - kStep;
         scale >= kSmallest && button.sizeHint().width() > button.width(); scale -= kStep) {
        button.setFont(Scaled(designed, scale));
    }
}

}  // namespace zandrel

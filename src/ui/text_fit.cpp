#include "ui/text_fit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>

namespace zandrel {
namespace {

constexpr const char* kDesignedFont = "zandrelDesignedFont";
constexpr double kStep = 0.05;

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

// Measured by the label itself, so rich text and word wrapping count as drawn.
bool LabelFits(const QLabel& label) {
    if (label.wordWrap()) {
        return label.heightForWidth(label.width()) <= label.height();
    }
    const QSize needed = label.minimumSizeHint();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

// The largest size of `designed`, down to `smallest` of it, at which `fits` holds; the smallest
// where it never does.
QFont LargestThatFits(const QFont& designed, double smallest,
                      const std::function<bool(const QFont&)>& fits) {
    if (fits(designed)) {
        return designed;
    }
    for (double scale = 1.0 - kStep; scale > smallest; scale -= kStep) {
        const QFont smaller = Scaled(designed, scale);
        if (fits(smaller)) {
            return smaller;
        }
    }
    return Scaled(designed, smallest);
}

}  // namespace

QFont DesignedFontOf(const QWidget& control) {
    const QVariant kept = control.property(kDesignedFont);
    return kept.isValid() ? kept.value<QFont>() : control.font();
}

QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text,
                double smallest) {
    if (text.isEmpty()) {
        return font;
    }
    return LargestThatFits(font, smallest,
                           [&](const QFont& tried) { return Fits(tried, room, flags, text); });
}

void FitLabelText(QLabel& label) {
    label.setFont(
        LargestThatFits(DesignedFont(label), kSmallestLegibleShare, [&label](const QFont& tried) {
            label.setFont(tried);
            return LabelFits(label);
        }));
}

void FitButtonText(QPushButton& button) {
    button.setFont(
        LargestThatFits(DesignedFont(button), kSmallestLegibleShare, [&button](const QFont& tried) {
            button.setFont(tried);
            return button.sizeHint().width() <= button.width();
        }));
}

}  // namespace zandrel

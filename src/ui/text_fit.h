#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QWidget;
class QPushButton;

namespace zandrel {

// No text is drawn below this share of the size it was designed in: a text that needs more
// room than that gains it, by wrapping or by a larger box.
inline constexpr double kSmallestLegibleShare = 0.9;

// The windows keep the sizes they were designed for in English; a longer language's text is
// drawn a little smaller where it would not fit: the largest size of `font`, down to
// `smallest` of it, at which `text` drawn with `flags` lies whole in `room`.
QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text,
                double smallest = kSmallestLegibleShare);

// A label of fixed size keeps its text whole: its font becomes the largest, down to the legible
// share of the font it was designed with, at which the text fits. Call again whenever the text
// changes.
void FitLabelText(QLabel& label);

// The font a fitted control was given before any fitting: its own font where never fitted.
QFont DesignedFontOf(const QWidget& control);

// The same for a push button's caption.
void FitButtonText(QPushButton& button);

}  // namespace zandrel

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace zandrel {

// The windows keep the sizes they were designed for in English; a longer language's text is
// drawn a little smaller where it would not fit: the largest size of `font`, down to
// `smallest` of it, at which `text` drawn with `flags` lies whole in `room`.
QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text,
                double smallest = 0.7);

// A label of fixed size keeps its text whole: its font becomes the largest, down to 70% of the
// font it was designed with, at which the text fits. Call again whenever the text changes.
void FitLabelText(QLabel& label);

// The same for a push button's caption.
void FitButtonText(QPushButton& button);

}  // namespace zandrel

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

namespace zandrel {

// The windows keep the sizes they were designed for in English; a longer language's text is
// drawn a little smaller where it would not fit: the largest size of `font`, down to
// `smallest` of it, at which `text` drawn with `flags` lies whole in `room`.
QFont FontToFit(const QFont& font, const QRect& room, int flags, const QString& text, double smallest = 0.7);

}  // namespace zandrel

#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace zandrel {

// The title window's pictures, drawn as vectors straight at the ratio of the
// screen they are shown on, so they stay sharp on a high-density screen.

// A tile is one card back, 71 x 96, with a letter on a badge over its emblem.
inline constexpr QSize kTitleTileSize{71, 96};

// A row of lettered tiles side by side, one per letter of `word`; the backs take
// the four designs in turn, starting with `firstDesign`.
QPixmap TitleTileRow(const QString& word, int firstDesign, qreal devicePixelRatio);

// The streaked blue texture that covers the whole window.
QPixmap TitleBackground(QSize size, qreal devicePixelRatio);

// The small picture on the panel that unrolls at the end: a royal flush fanned
// out on green baize.
QPixmap TitlePanelPicture(QSize size, qreal devicePixelRatio);

}  // namespace zandrel

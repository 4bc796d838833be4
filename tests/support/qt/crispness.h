#pragma once

class QRect;
class QWidget;

namespace zandrel::testing {

// Whether the tests run on a screen of pixel ratio 2 (QT_SCALE_FACTOR=2).
bool OnPixelRatioTwo();

// Aligned 2 x 2 blocks of device pixels, in the part of `window` it paints
// itself (outside its visible child widgets), whose four pixels are not all
// alike. Drawn at one pixel per logical pixel and scaled up to a ratio of 2, a
// window has none: every logical pixel became four equal ones.
int FineDetailBlocks(QWidget& window);

// The same count within `area` (logical pixels) of what `widget` shows.
int FineDetailBlocksIn(QWidget& widget, const QRect& area);

}  // namespace zandrel::testing

#pragma once

#include <QRgb>
#include <QtGlobal>
#include <cstddef>

namespace zandrel {

// Fills a row of a picture far larger than the caches. Stores that go straight
// to memory skip reading every line before it is written, which halves the
// traffic of a background that covers the whole window; where the processor has
// no such stores this is a plain fill.
void FillPixels(QRgb* to, QRgb value, std::size_t count);
// Copies a row the same way, for pixels nothing reads again while the picture is drawn.
void StreamPixels(QRgb* to, const QRgb* from, std::size_t count);
// Whether a picture of that many bytes is too large for the caches to hold
// while it is drawn and then shown, so that its rows are better streamed.
bool WorthStreaming(qsizetype pictureBytes);
// Every pixel stored above is in memory before the next read or blend of it.
void FinishPixelStores();

}  // namespace zandrel

#pragma once

#include <QRgb>
#include <cstddef>

namespace zandrel {

// Fills a row of a picture far larger than the caches. Stores that go straight
// to memory skip reading every line before it is written, which halves the
// traffic of a background that covers the whole window; where the processor has
// no such stores this is a plain fill.
void FillPixels(QRgb* to, QRgb value, std::size_t count);
// Every pixel stored above is in memory before the next read or blend of it.
void FinishPixelStores();

}  // namespace zandrel

#include "ui/pixel_stores.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zandrel {

namespace {

#if defined(__SSE2__)
// Only whole cache lines go straight to memory: a line stored in part that way
// would have to be read back and merged, slower than an ordinary store.
constexpr std::size_t kLineBytes = 64;
constexpr std::size_t kPixelsPerStore = sizeof(__m128i) / sizeof(QRgb);
constexpr std::size_t kPixelsPerLine = kLineBytes / sizeof(QRgb);

// The pixels before `to` reaches the start of a cache line, at most `count`.
std::size_t PixelsToLine(const QRgb* to, std::size_t count) {
    const auto address = reinterpret_cast<std::uintptr_t>(to);
    const std::size_t into = (address % kLineBytes) / sizeof(QRgb);
    return std::min(count, into == 0 ? 0 : kPixelsPerLine - into);
}

bool PixelAligned(const QRgb* to) {
    return reinterpret_cast<std::uintptr_t>(to) % sizeof(QRgb) == 0;
}
#endif

}  // namespace

void FillPixels(QRgb* to, QRgb value, std::size_t count) {
#if defined(__SSE2__)
    if (PixelAligned(to)) {
        const std::size_t head = PixelsToLine(to, count);
        std::fill(to, to + head, value);
        to += head;
        count -= head;
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        for (; count >= kPixelsPerLine; count -= kPixelsPerLine) {
            for (std::size_t k = 0; k < kPixelsPerLine;
                 k += kPixelsPerStore, to += kPixelsPerStore) {
                _mm_stream_si128(reinterpret_cast<__m128i*>(to), four);
            }
        }
    }
#endif
    std::fill(to, to + count, value);
}

void StreamPixels(QRgb* to, const QRgb* from, std::size_t count) {
#if defined(__SSE2__)
    if (PixelAligned(to)) {
        const std::size_t head = PixelsToLine(to, count);
        std::copy(from, from + head, to);
        to += head;
        from += head;
        count -= head;
        for (; count >= kPixelsPerLine; count -= kPixelsPerLine) {
            for (std::size_t k = 0; k < kPixelsPerLine;
                 k += kPixelsPerStore, to += kPixelsPerStore, from += kPixelsPerStore) {
                _mm_stream_si128(reinterpret_cast<__m128i*>(to),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
            }
        }
    }
#endif
    std::copy(from, from + count, to);
}

bool WorthStreaming(qsizetype pictureBytes) {
    // A window of about two million pixels and more: a full screen of 1920 x 1080
    // or larger.
    constexpr qsizetype kLargePicture = 8 * 1024 * 1024;
    return pictureBytes >= kLargePicture;
}

void FinishPixelStores() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace zandrel

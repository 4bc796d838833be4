#include "ui/pixel_stores.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zandrel {

namespace {

#if defined(__SSE2__)
constexpr std::size_t kPixelsPerStore = sizeof(__m128i) / sizeof(QRgb);

// The pixels before `to` reaches a whole store's boundary, at most `count`.
std::size_t PixelsToBoundary(const QRgb* to, std::size_t count) {
    const auto address = reinterpret_cast<std::uintptr_t>(to);
    const std::size_t misaligned = (address % sizeof(__m128i)) / sizeof(QRgb);
    return std::min(count, misaligned == 0 ? 0 : kPixelsPerStore - misaligned);
}
#endif

}  // namespace

void FillPixels(QRgb* to, QRgb value, std::size_t count) {
#if defined(__SSE2__)
    if (reinterpret_cast<std::uintptr_t>(to) % sizeof(QRgb) == 0) {
        const std::size_t head = PixelsToBoundary(to, count);
        std::fill(to, to + head, value);
        to += head;
        count -= head;
        const __m128i four = _mm_set1_epi32(static_cast<int>(value));
        for (; count >= kPixelsPerStore; count -= kPixelsPerStore, to += kPixelsPerStore) {
            _mm_stream_si128(reinterpret_cast<__m128i*>(to), four);
        }
    }
#endif
    std::fill(to, to + count, value);
}

void FinishPixelStores() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace zandrel

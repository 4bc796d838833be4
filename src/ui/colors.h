#pragma once

#include <QColor>
#include <cstdint>

namespace zandrel {

// Colours are given as blue, green and red bytes (0x00BBGGRR), the way the
// game's palette was first written down.
inline QColor BgrColor(std::uint32_t bgr) {
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

namespace palette {
inline constexpr std::uint32_t kNavy = 0x00800000;
inline constexpr std::uint32_t kDarkNavy = 0x00400000;
inline constexpr std::uint32_t kHandResting = 0x0000C0C0;
inline constexpr std::uint32_t kYellow = 0x0000FFFF;
inline constexpr std::uint32_t kRed = 0x000000FF;
inline constexpr std::uint32_t kGreen = 0x00008000;
inline constexpr std::uint32_t kLightGrey = 0x00E0E0E0;
inline constexpr std::uint32_t kSilver = 0x00C0C0C0;
inline constexpr std::uint32_t kMaroon = 0x00000080;
inline constexpr std::uint32_t kBlack = 0x00000000;
}  // namespace palette

}  // namespace zandrel

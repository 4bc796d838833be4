#pragma once

#include <QPixmap>

namespace zandrel {

// The mark a marked card wears: 41 x 20 pixels, laid inside the card's visible
// top strip at (card X + 15, card Y + 17).
inline constexpr int kMarkOffsetX = 15;
inline constexpr int kMarkOffsetY = 17;
inline constexpr int kMarkWidth = 41;
inline constexpr int kMarkHeight = 20;

QPixmap MakeMarkPicture(qreal devicePixelRatio);

}  // namespace zandrel

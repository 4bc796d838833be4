#pragma once

#include <QPixmap>

namespace zandrel {

// The mark a marked card wears: 41 x 20 pixels, laid inside the card's visible
// top strip at (card X + 15, card Y + 17).
inline constexpr int kMarkOffsetX = 15;
inline constexpr int kMarkOffsetY = 17;
inline constexpr int kMarkWidth = 41;
inline constexpr int kMarkHeight = 20;
// The area saved under a mark is a little larger than the mark itself.
inline constexpr int kMarkSavedWidth = 49;
inline constexpr int kMarkSavedHeight = 25;

QPixmap MakeMarkPicture(qreal devicePixelRatio);

}  // namespace zandrel

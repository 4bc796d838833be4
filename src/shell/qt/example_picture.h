#pragma once

#include <QPixmap>
#include <QSize>

namespace zandrel {

class CardFaces;

// Rows of the example stand as close as on a small screen, so the whole board, the
// tip under it and the button fit the window.
inline constexpr int kExampleRowOffset = 38;

// The quick start's example: the example board drawn by the game's own board
// painter, on the board's gradient, with the two tens wearing the game's mark.
QPixmap MakeExamplePicture(CardFaces& faces, QSize size, qreal devicePixelRatio);

}  // namespace zandrel

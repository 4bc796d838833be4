#pragma once

#include <QSize>

class QImage;
class QPixmap;

namespace zandrel {

struct Board;
class CardFaces;
class TableTransform;

// Draws the table afresh into `canvas`, the picture of a window of `window`
// logical pixels: the background and the board through the table's transform,
// the same pixels as PaintTableBackground and then PaintBoard. The background is
// left out where the cards cover it, so most pixels are written only once.
void PaintWholeBoard(QImage& canvas, QSize window, const TableTransform& transform,
                     const Board& board, CardFaces& faces, const QPixmap& mark);

}  // namespace zandrel

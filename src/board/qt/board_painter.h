#pragma once

#include <QRect>
#include <vector>

class QPainter;
class QPixmap;

namespace zandrel {

struct Board;
class CardFaces;

// Draws every card of the board at its stored place, top row first so lower rows
// lie over the rows above, then the mark on every marked card. Draws nothing
// while no game is in progress.
void PaintBoard(QPainter& painter, const Board& board, CardFaces& faces, const QPixmap& mark);

// The device pixels of `painter` that PaintBoard covers with opaque card faces.
std::vector<QRect> BoardOpaqueAreas(const QPainter& painter, const Board& board,
                                    const CardFaces& faces);

}  // namespace zandrel

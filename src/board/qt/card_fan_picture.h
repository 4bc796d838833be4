#pragma once

#include <QPixmap>
#include <initializer_list>

namespace zandrel {

// A small hand of cards held in a fan, drawn with the game's own card faces: the
// decoration of the quick start, the about window and the hand pop-up. `cardHeight`
// is the height of one card in logical pixels; the picture is `side` pixels square.
QPixmap CardFanPicture(std::initializer_list<int> cards, double cardHeight, int side,
                       qreal devicePixelRatio);

}  // namespace zandrel

#pragma once

#include <QPixmap>

namespace zandrel {

// The pictures of the two player windows, drawn in code at the size and pixel
// density they are shown at, on a transparent ground.

// frmAddPlayer's Image1: a player's head and shoulders with a plus sign: a
// new player.
QPixmap DrawNewPlayerPicture(int side, qreal devicePixelRatio);

// frmPlayerList's Image1: three players side by side, the middle one in front.
QPixmap DrawPlayersPicture(int side, qreal devicePixelRatio);

}  // namespace zandrel

#pragma once

#include <QPixmap>

namespace zandrel {

// The pictures on the eight toolbar buttons, by button index: high scores,
// player list, undo, game statistics, hint, help, new or restart, pause.
QPixmap ToolbarIcon(int index, qreal devicePixelRatio);

}  // namespace zandrel

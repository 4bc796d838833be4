/*
 * Takes the frame off the available area first, so the size test and the centring both work on the
 * client area; an exact fit counts as fitting.
 */
#include "app/window_placement.h"

namespace zandrel {

QRect PlaceMainWindow(const QRect& available, const QMargins& frame, const QSize& designed,
                      bool designedSizeScreen) {
    const QRect room = available.marginsRemoved(frame);
    const bool designedFits =
        designed.width() <= room.width() && designed.height() <= room.height();
    if (!designedSizeScreen || !designedFits) {
        return room;
    }
    QRect placed(QPoint(0, 0), designed);
    placed.moveCenter(room.center());
    return placed;
}

}  // namespace zandrel

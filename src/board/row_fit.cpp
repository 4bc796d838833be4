/*
 * Works out, in whole pixels, how closely a column's rows may be stacked.
 */
#include "board/row_fit.h"

#include <algorithm>
#include <cmath>

namespace zandrel {

int FittingRowOffset(int wantedOffset, int roomHeight, int cardHeight, int rows) {
    if (rows < 2) {
        return wantedOffset;
    }
    const int fitting = (roomHeight - cardHeight) / (rows - 1);
    // The lower bound gives way to a smaller wantedOffset, since std::clamp needs its low end no
    // higher than its high end.
    return std::clamp(fitting, std::min(kTightestRowOffset, wantedOffset), wantedOffset);
}

int ColumnStackRoom(int clientHeight, int titleHeight, int statusBarHeight, int handPanelHeight) {
    return static_cast<int>(
        std::floor(clientHeight - statusBarHeight - 1.5 * handPanelHeight - titleHeight));
}

}  // namespace zandrel

#pragma once

namespace zandrel {

inline constexpr int kRowOffset = 50;
inline constexpr int kSmallScreenRowOffset = 38;
// Rows closer than this hide the rank and suit in a card's corner.
inline constexpr int kTightestRowOffset = 24;

// The row offset the board is laid out with: the one wanted, unless the column
// stack (rows - 1 offsets and one card) would not fit the room between the
// toolbar and the hand panels; then the largest that fits, never tighter than
// kTightestRowOffset.
int FittingRowOffset(int wantedOffset, int roomHeight, int cardHeight, int rows);

// The room the column stack has: from the toolbar's foot to one and a half hand
// panels above the status bar, as the board is centred in it, in whole pixels.
int ColumnStackRoom(int clientHeight, int titleHeight, int statusBarHeight, int handPanelHeight);

}  // namespace zandrel

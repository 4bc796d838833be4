#pragma once

#include <QPixmap>
#include <string_view>
#include <vector>

namespace zandrel::help {

// A corner of a board as the game shows it: columns of cards written top to bottom
// ("7S 5H TC", "." for an empty cell, "X" for a joker), cards overlapping by the
// row spacing, on the board's blue shading. Cards listed in `marked` wear the mark.
struct BoardFragment {
    std::vector<std::string_view> columns;
    std::vector<std::string_view> marked;
};

// Both pictures are drawn at `devicePixelRatio` device pixels to the logical pixel.
QPixmap DrawFragment(const BoardFragment& fragment, qreal devicePixelRatio);

// A hand laid out in a row, each card partly over the one before it.
QPixmap DrawHand(std::string_view cards, qreal devicePixelRatio);

}  // namespace zandrel::help

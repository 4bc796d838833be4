#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "scoring/top_ten.h"

namespace zandrel {

// How the top ten window lists its rows, apart from how it draws them.

// Name and dots fill 29 characters, after one leading blank; the name keeps the
// roster's single-byte set. A name of 29 characters or more gets no dots.
std::string TopTenNameText(const std::string& name);

// One blank, the score as money, one blank.
std::string TopTenScoreText(std::int32_t score);

// "1. " to "10. ".
std::string TopTenRankText(int row);

// Rows are listed down to the first one without a name.
int ListedTopTenRows(const TopTenList& list);

// What the window is opened for: whose list, and the game it follows.
struct TopTenViewer {
    std::string gblPlayerName;
    std::int32_t gblGameScore = 0;
    bool gblGameInProgress = false;
};

// The row shown in yellow. After a game, the last row that holds this player's
// name with this game's score; otherwise the leader. A list that stops at an
// empty row highlights nothing.
std::optional<int> HighlightedTopTenRow(const TopTenList& list, const TopTenViewer& viewer);

}  // namespace zandrel

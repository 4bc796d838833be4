#pragma once

#include <array>
#include <optional>
#include <span>

#include "board/removal.h"
#include "rules/judge.h"
#include "scoring/game_tally.h"

namespace zandrel {

// What an accepted play did to the board, in the order it happened.
struct PlayReport {
    std::array<CardRemoval, Board::kSlots> removed{};
    int removedCount = 0;
    std::array<ColumnClosing, BoardClearing::kMaxClosings> closed{};
    int closedCount = 0;

    std::span<const CardRemoval> Removals() const {
        return {removed.data(), static_cast<std::size_t>(removedCount)};
    }
    std::span<const ColumnClosing> Closings() const {
        return {closed.data(), static_cast<std::size_t>(closedCount)};
    }
};

// An accepted play being made. The tally takes it at once: a hand's points and
// count, or the joker play's cards off the count on the board. The board follows
// one move at a time, so that a window can show each as it is made; a refused
// judgement makes no move at all.
class PlayInProgress {
  public:
    PlayInProgress(Board& board, GameTally& tally, const Judgement& judgement);

    std::optional<BoardMove> Next();
    void Make(BoardMove& move);

    const PlayReport& report() const { return report_; }

  private:
    BoardClearing clearing_;
    bool accepted_;
    PlayReport report_;
};

// The whole play at once.
PlayReport ApplyPlay(Board& board, GameTally& tally, const Judgement& judgement);

}  // namespace zandrel

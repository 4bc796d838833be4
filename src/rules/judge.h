#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "board/board.h"
#include "rules/play_result.h"
#include "scoring/hand_kind.h"

namespace zandrel {

// The rules' answer on a marked set, and nothing else: judging plays no sound,
// shows no message and changes neither board nor tally.
struct Judgement {
    // gblPlayCards: the marked cards packed in Selection slot order, `size` of them.
    std::array<CardId, Board::kSlots> cards{};
    int size = 0;
    // What the touch rule leaves in gblPlayValid; 0 when the hand is never judged.
    std::int16_t touching = 0;
    // None when there was nothing to play: no card marked, or one ordinary card.
    std::optional<PlayResult> result;
    std::optional<HandKind> kind;  // an accepted poker hand
    int points = 0;
    std::optional<Refusal> refusal;

    bool accepted() const { return result.has_value() && !refusal.has_value(); }
    std::span<const CardId> Cards() const { return {cards.data(), static_cast<std::size_t>(size)}; }
};

// Judges the marks (kNoCard entries skipped, at most five cards) on this board:
// the touch rule first, then the hand.
Judgement Judge(const Board& board, std::span<const CardId> marks);

}  // namespace zandrel

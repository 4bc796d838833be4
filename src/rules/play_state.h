#pragma once

#include <cstdint>
#include <optional>

#include "rules/judge.h"

namespace zandrel {

// What the game table's play sequence keeps of the last judgement, under the
// names its steps read.
struct PlayState {
    // Non-zero after judging means "remove the marks".
    std::int16_t gblPlayValid = 0;
    // Until the step after the evaluation has read it.
    std::optional<PlayResult> gblPlayResult;
    // lblHand index of the hand just accepted, -1 for none.
    int LastHandLabel = -1;
};

// A joker play and a refusal leave LastHandLabel as it was.
inline void TakeJudgement(PlayState& play, const Judgement& judgement) {
    play.gblPlayValid = judgement.accepted() ? judgement.touching : std::int16_t{0};
    play.gblPlayResult = judgement.result;
    if (judgement.kind) {
        play.LastHandLabel = static_cast<int>(*judgement.kind);
    }
}

}  // namespace zandrel

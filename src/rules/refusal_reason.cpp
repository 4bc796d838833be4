#include "rules/refusal_reason.h"

#include "rules/play_state.h"

namespace zandrel {

const char* RefusalReason(std::int16_t playResult) {
    switch (playResult) {
        case PlayResult::kNotAHand:
            return "Not a poker hand";
        case PlayResult::kNotTouching:
            return "The cards do not touch";
        case PlayResult::kJokerInLargeSet:
            return "A joker plays alone or with one other card";
        default:
            return nullptr;
    }
}

}  // namespace zandrel

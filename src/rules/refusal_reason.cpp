/*
 * Maps three refusal codes to untranslated English literals, which the caller neither frees nor
 * changes; accepted hands, kNone and unknown codes fall to the default and give null, so callers
 * must test for it.
 */
#include "rules/refusal_reason.h"

#include "common/translation.h"
#include "rules/play_state.h"

namespace zandrel {

const char* RefusalReason(std::int16_t playResult) {
    switch (playResult) {
        case PlayResult::kNotAHand:
            return TRANSLATABLE("zandrel::RefusalReason", "Not a poker hand");
        case PlayResult::kNotTouching:
            return TRANSLATABLE("zandrel::RefusalReason", "The cards do not touch");
        case PlayResult::kJokerInLargeSet:
            return TRANSLATABLE("zandrel::RefusalReason", "A joker plays alone or with one other card");
        default:
            return nullptr;
    }
}

}  // namespace zandrel

/*
 * Picks a fixed phrase for a refusal through a switch without a default; a value outside its three
 * cases drops out of the switch and gives null instead of a phrase.
 */
#include "rules/refusal_reason.h"

#include "common/translation.h"

namespace zandrel {

const char* RefusalReason(Refusal refusal) {
    switch (refusal) {
        case Refusal::NotAHand:
            return TRANSLATABLE("zandrel::RefusalReason", "Not a poker hand");
        case Refusal::NotTouching:
            return TRANSLATABLE("zandrel::RefusalReason", "The cards do not touch");
        case Refusal::JokerInLargeSet:
            return TRANSLATABLE("zandrel::RefusalReason",
                                "A joker plays alone or with one other card");
    }
    return nullptr;
}

}  // namespace zandrel

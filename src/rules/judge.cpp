/*
 * Turns marked cards into a Judgement in stages: packing them, testing touch, then classifying the
 * hand. An early return leaves the later fields at their defaults.
 */
#include "rules/judge.h"

#include "rules/classify.h"
#include "rules/touch_rule.h"

namespace zandrel {

Judgement Judge(const Board& board, std::span<const CardId> marks) {
    Judgement judgement;
    for (CardId card : marks) {
        if (card != kNoCard && judgement.size < Board::kSlots) {
            judgement.cards[judgement.size++] = card;
        }
    }
    const TouchCheck touch = CheckMarkedCardsTouch(board, marks);
    if (touch.refused) {
        judgement.result = PlayResult::NotTouching;
        judgement.refusal = Refusal::NotTouching;
        return judgement;
    }
    judgement.touching = touch.gblPlayValid;
    // Zero without a refusal leaves result empty, so accepted() is false although no refusal is
    // recorded.
    if (touch.gblPlayValid == 0) {
        return judgement;
    }
    const PlayResult result = ClassifyMarkedCards(judgement.Cards());
    judgement.result = result;
    judgement.refusal = RefusalOf(result);
    judgement.kind = HandKindOf(result);
    if (judgement.kind) {
        judgement.points = InfoOf(*judgement.kind).points;
    }
    return judgement;
}

}  // namespace zandrel

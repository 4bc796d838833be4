#pragma once

#include <span>

#include "board/card_library/card_identity.h"
#include "rules/play_result.h"

namespace zandrel {

// A card the rules treat as a joker wherever they look at card numbers.
constexpr bool IsJokerNumber(CardId k) {
    return k >= kJokerValue;
}

// What one to five marked cards, packed in Selection slot order, are as a poker
// hand or a joker play. Values and suits alone decide: where the cards lie is the
// touch rule's business. A joker among three or more cards is refused.
PlayResult ClassifyMarkedCards(std::span<const CardId> cards);

}  // namespace zandrel

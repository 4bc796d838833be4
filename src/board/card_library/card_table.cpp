/*
 * Keeps every card's position and flags in one array indexed by card number. Writers skip numbers
 * that fail Valid, so an empty cell needs no check by the caller. DealCard only positions a card;
 * it can be hit by InitDrag once ReturnDrag has put it on the table.
 */
#include "board/card_library/card_table.h"

namespace zandrel {

// The visible strip height is not per-card state and survives this reset.
void CardTable::SetDefaultValues() {
    for (auto& card : cards_) {
        card = CardState{};
    }
}

void CardTable::DealCard(CardId k, int x, int y) {
    if (!Valid(k)) {
        return;
    }
    cards_[k].x = x;
    cards_[k].y = y;
    cards_[k].onTable = false;
}

void CardTable::ReturnDrag(CardId k, int x, int y) {
    if (!Valid(k)) {
        return;
    }
    cards_[k].x = x;
    cards_[k].y = y;
    cards_[k].onTable = true;
}

// Position, user fields and the blocked flag keep their last values.
void CardTable::RemoveCard(CardId k) {
    if (Valid(k)) {
        cards_[k].onTable = false;
    }
}

// Scans upwards, so the lowest number wins where visible parts overlap. With a strip of 50, a
// blocked card at y 100 answers for 100 to 149, an uncovered one for 100 to 195.
CardId CardTable::InitDrag(int x, int y) const {
    for (int k = 1; k <= kHighestCardId; ++k) {
        const CardState& card = cards_[k];
        if (!card.onTable || card.x <= 0) {
            continue;
        }
        const int visibleHeight = card.blocked ? visibleStrip_ : kCardHeight;
        if (x >= card.x && x < card.x + kCardWidth && y >= card.y && y < card.y + visibleHeight) {
            return static_cast<CardId>(k);
        }
    }
    return kNoCard;
}

void CardTable::SetCardX(CardId k, int x) {
    if (Valid(k)) {
        cards_[k].x = x;
    }
}

void CardTable::SetCardY(CardId k, int y) {
    if (Valid(k)) {
        cards_[k].y = y;
    }
}

void CardTable::SetUser2(CardId k, int v) {
    if (Valid(k)) {
        cards_[k].user2 = v;
    }
}

void CardTable::SetUser3(CardId k, int v) {
    if (Valid(k)) {
        cards_[k].user3 = v;
    }
}

void CardTable::SetUser4(CardId k, int v) {
    if (Valid(k)) {
        cards_[k].user4 = v;
    }
}

void CardTable::AdjustCardBlocked(CardId k, bool blocked) {
    if (Valid(k)) {
        cards_[k].blocked = blocked;
    }
}

}  // namespace zandrel

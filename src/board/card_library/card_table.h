#pragma once

#include <array>

#include "board/card_library/card_identity.h"

namespace zandrel {

// The per-card state the card library keeps: where each card lies, the three user
// fields the game stores on it (marked flag, column, row) and whether a card below
// covers it. Card 0 stands for an empty cell: every call on it does nothing and
// every read gives 0, so callers may pass empty cells straight through.
class CardTable {
  public:
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;
    static constexpr int kOffBoard = -100;

    // Start of every deal: every card unmarked and off the table.
    void SetDefaultValues();
    void SetOffSet(int rowOffset) { visibleStrip_ = rowOffset; }
    int OffSet() const { return visibleStrip_; }

    void DealCard(CardId k, int x, int y);
    void ReturnDrag(CardId k, int x, int y);
    void RemoveCard(CardId k);

    // The card whose visible part holds (x, y): the whole face of an uncovered
    // card, the top strip of a covered one; 0 when none does.
    CardId InitDrag(int x, int y) const;

    int GetCardX(CardId k) const { return Valid(k) ? cards_[k].x : 0; }
    int GetCardY(CardId k) const { return Valid(k) ? cards_[k].y : 0; }
    void SetCardX(CardId k, int x);
    void SetCardY(CardId k, int y);

    int GetUser2(CardId k) const { return Valid(k) ? cards_[k].user2 : 0; }
    int GetUser3(CardId k) const { return Valid(k) ? cards_[k].user3 : 0; }
    int GetUser4(CardId k) const { return Valid(k) ? cards_[k].user4 : 0; }
    void SetUser2(CardId k, int v);
    void SetUser3(CardId k, int v);
    void SetUser4(CardId k, int v);

    void AdjustCardBlocked(CardId k, bool blocked);
    bool IsBlocked(CardId k) const { return Valid(k) && cards_[k].blocked; }
    bool IsOnTable(CardId k) const { return Valid(k) && cards_[k].onTable; }

    static int GetCardValue(CardId k) { return FaceOf(k).value; }
    static int GetCardSuit(CardId k) { return static_cast<int>(FaceOf(k).suit); }

  private:
    struct CardState {
        int x = kOffBoard;
        int y = kOffBoard;
        int user2 = 0;
        int user3 = 0;
        int user4 = 0;
        bool blocked = false;
        bool onTable = false;  // placed by ReturnDrag and not yet removed
    };

    static bool Valid(CardId k) { return k > 0 && k <= kHighestCardId; }

    std::array<CardState, kHighestCardId + 1> cards_{};
    int visibleStrip_ = 50;
};

}  // namespace zandrel

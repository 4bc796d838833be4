#pragma once

#include <QCoreApplication>
#include <optional>

#include "board/deal_number.h"

namespace zandrel {

class GameTable;
struct GameTableContext;

// A new deal from the shuffle to the last card: the shuffling message and its
// fan of pictures, the entry fee, the cards laid one by one, the toolbar's
// buttons and the ripple along the hand panels.
class DealSequence {
    // Said in the game table's words: the catalogs file these texts under it.
    Q_DECLARE_TR_FUNCTIONS(zandrel::GameTable)
  public:
    explicit DealSequence(GameTable& table);

    // A fresh deal, paid for, after the shuffle.
    void StartNewDeal();
    // Lays the cards: a fresh order, or the saved one when the board asks for
    // the same deal again.
    void DealBoard();
    // The number the next fresh deal is shuffled from.
    void Choose(DealNumber number) { chosenDeal_ = number; }
    // The number chosen for the next fresh deal, if any: a kept game carries it.
    std::optional<DealNumber> Chosen() const { return chosenDeal_; }
    // The next shuffling message is skipped from its start.
    void HurryNextShuffle() { hurryShuffle_ = true; }
    // Counts a deal laid out again from a kept game as one laid.
    void CountDealLaid() { ++dealsLaid_; }
    // Counts deals, so that a click that waited through a sequence is dropped
    // when a new deal has laid other cards where it landed.
    int DealsLaid() const { return dealsLaid_; }

  private:
    void ChargeEntryFee();
    // The fresh deal's number, the fee paid and the bankroll left.
    void AnnounceDeal();
    // A fan of random pictures zigzags across the board twice while the message is up.
    void RunShuffleAnimation();
    void DealCardsOntoBoard();

    GameTable& table_;
    GameTableContext& context_;
    std::optional<DealNumber> chosenDeal_;
    int dealsLaid_ = 0;
    bool hurryShuffle_ = false;
};

}  // namespace zandrel

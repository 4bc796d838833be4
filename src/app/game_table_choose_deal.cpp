#include "app/choose_deal_dialog.h"
#include "app/deal_sequence.h"
#include "app/game_table.h"

namespace zandrel {

// The number is asked first, so a player who thinks better of it loses nothing;
// only then is a game in progress given up, with the same question as New Game.
void GameTable::RunChooseDeal(std::optional<DealNumber> offered) {
    BusyScope busy(*this);
    ChooseDealDialog dialog(context_.window, offered.value_or(board_.dealNumber));
    OpenGameWindow(dialog);
    const std::optional<DealNumber> number = dialog.ChosenDeal();
    if (!number || !ForfeitGameInProgress()) {
        return;
    }
    deal_->Choose(*number);
    StartNewDeal();
}

}  // namespace zandrel

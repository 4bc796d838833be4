#include "scoring/game_tally.h"

namespace zandrel {

void ResetGameTally(GameTally& tally) {
    tally.gblGameScore = 0;
    tally.gblScoreboardDue = true;
    tally.gblScoreNeededReached = false;
    tally.gblHandsPlayed = 0;
    tally.gblHandCount.fill(0);
}

}  // namespace zandrel

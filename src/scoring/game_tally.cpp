/*
 * Keeps the running counts of one game and turns them into its final score. A deal resets the
 * tally, each accepted hand adds to it, and FinalScore reads it together with the cards left on
 * the board. The board's card count is passed in by the caller, and RecordHand lowers it in step
 * with the score.
 */
#include "scoring/game_tally.h"

#include <algorithm>

namespace zandrel {

void ResetGameTally(GameTally& tally) {
    tally.gblGameScore = 0;
    tally.gblScoreboardDue = true;
    tally.gblScoreNeededReached = false;
    tally.gblHandsPlayed = 0;
    tally.gblHandCount.fill(0);
    tally.hintsUsed = 0;
}

void RecordHand(GameTally& tally, int& gblCardsOnBoard, HandKind kind) {
    const HandInfo& info = InfoOf(kind);
    tally.gblGameScore += info.points;
    tally.gblHandCount[static_cast<int>(kind)] += 1;
    tally.gblHandsPlayed += 1;
    gblCardsOnBoard -= info.cardsTaken;
}

bool CheckScoreNeeded(GameTally& tally) {
    if (tally.gblGameScore < ScoringConstants::gblEntryFee || tally.gblScoreNeededReached) {
        return false;
    }
    tally.gblScoreNeededReached = true;
    return true;
}

std::int16_t TimerBonus(const GameTally& tally) {
    // After 120 seconds 2000 - 600 leaves 1400; from 400 seconds on it is 0.
    const long long bonus =
        ScoringConstants::gblTimerBonusStart -
        static_cast<long long>(ScoringConstants::kTimerBonusPerSecond) * tally.gblElapsedSeconds;
    return static_cast<std::int16_t>(std::clamp(bonus, 0LL, 32767LL));
}

int CountDifferentHands(const GameTally& tally) {
    int kinds = 0;
    for (std::int16_t made : tally.gblHandCount) {
        if (made > 0) {
            kinds += 1;
        }
    }
    return kinds;
}

int ClearedCardsBonus(int cardsLeft) {
    static constexpr std::array<int, 11> kBonusByCardsLeft{2000, 1500, 1200, 1000, 750, 600,
                                                           500,  400,  300,  200,  100};
    // The table is indexed by cards left, so 11 or more earn nothing.
    if (cardsLeft < 0 || cardsLeft >= static_cast<int>(kBonusByCardsLeft.size())) {
        return 0;
    }
    return kBonusByCardsLeft[cardsLeft];
}

// With 1500 points, three kinds, 4 cards left and 120 seconds: 1500 + 750 + 2600 + 1400 + 750 =
// 7000.
std::int32_t FinalScore(const GameTally& tally, int gblCardsOnBoard) {
    return tally.gblGameScore +
           CountDifferentHands(tally) * ScoringConstants::gblDifferentHandBonus +
           (ScoringConstants::kDealSize - gblCardsOnBoard) * ScoringConstants::gblCardRemovedBonus +
           TimerBonus(tally) + ClearedCardsBonus(gblCardsOnBoard);
}

}  // namespace zandrel

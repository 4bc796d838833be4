#pragma once

#include <array>
#include <cstdint>

#include "scoring/hand_kind.h"

namespace zandrel {

// Set once at start-up and never changed while the program runs.
struct ScoringConstants {
    static constexpr int gblEntryFee = 1000;
    static constexpr int gblDifferentHandBonus = 250;
    static constexpr int gblCardRemovedBonus = 50;
    static constexpr int gblTimerBonusStart = 2000;
    static constexpr int kTimerBonusPerSecond = 5;
    static constexpr int kDealSize = 56;
};

// The per-game counters that play updates. gblCardsOnBoard belongs to the Board.
struct GameTally {
    std::int32_t gblGameScore = 0;
    std::array<std::int16_t, kHandKinds> gblHandCount{};  // by HandKind
    std::int16_t gblHandsPlayed = 0;
    std::int32_t gblElapsedSeconds = 0;
    // Hints asked for this game; undo leaves them counted.
    std::int16_t hintsUsed = 0;
    bool gblScoreNeededReached = false;
    bool gblScoreboardDue = false;
};

// The tally's part of every deal, fresh shuffle or same deal alike.
void ResetGameTally(GameTally& tally);

// An accepted poker hand: its points, its count, and its cards off the board.
void RecordHand(GameTally& tally, int& gblCardsOnBoard, HandKind kind);

// True exactly once per climb: when the score has just reached the entry fee and
// the flag was still clear. The flag is set here; the caller turns the score green
// and, with sound on, plays the fanfare.
bool CheckScoreNeeded(GameTally& tally);

// What is left of the time bonus: 2000 less 5 a second, never below 0. Worked out
// wide so that a game left running for days still gives 0 and not a wrapped value.
std::int16_t TimerBonus(const GameTally& tally);

// How many of the nine kinds were made at least once, 0..9.
int CountDifferentHands(const GameTally& tally);

// The bonus for a nearly cleared board: 2000 for none left down to 100 for ten.
int ClearedCardsBonus(int cardsLeft);

// A won game's final score: the hands, then the bonuses for different hands, cards
// removed, time left and a nearly cleared board.
std::int32_t FinalScore(const GameTally& tally, int gblCardsOnBoard);

}  // namespace zandrel

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scoring/game_tally.h"
#include "scoring/hand_kind.h"

namespace zandrel {

// The arithmetic behind the final scoreboard: the values each line counts through,
// the bonuses, and the texts of the bonus lines. The window only plays them out.

// The mark that starts every bonus line (U+00BB), as the windows show it.
inline constexpr std::string_view kBonusMark = "\u00BB";

// 0, step, 2 x step, ... as long as the value is not above `upTo`; nothing when
// `upTo` is negative.
std::vector<std::int32_t> CountUpValues(std::int32_t upTo, std::int32_t step);

// The game score passes every hundred on its way up.
std::vector<std::int32_t> GameScoreCountUp(std::int32_t gameScore);

// The cards removed count 1, 4, 7, ... as long as the count is not above `removed`.
std::vector<int> CardsRemovedCountUp(int removed);

// What is left of the time bonus before it is taken as nothing: zero or less once
// the clock has run past 400 seconds. Worked out wide, so days of play cannot wrap.
std::int32_t TimerBonusLeft(std::int32_t elapsedSeconds);

// The timer bonus climbs in bigger steps the more of it there is: 100 above 300,
// 50 above 200, 20 above 100, else 10.
int TimerBonusStep(std::int32_t left);

// The values the timer bonus counts through; none when nothing is left.
std::vector<std::int32_t> TimerBonusCountUp(std::int32_t left);

// A nearly cleared board earns a bonus and a word of praise.
struct ClearedCardsAward {
    int bonus = 0;
    std::string praise;  // in the player's language, ending with two blanks
};

// From none left (2000) to ten left (100); nothing with eleven or more.
std::optional<ClearedCardsAward> ClearedCardsAwardFor(int cardsLeft);

// The "Cards Cleared" message: the praise, then what it earned.
std::string ClearedCardsMessage(const ClearedCardsAward& award);

// The bonus lines as they stand before and during the count (UTF-8).
std::string DifferentHandsCaption();
std::string DifferentHandsCaption(int kinds);
std::string CardsRemovedCaption();
std::string CardsRemovedCaption(int removed);
std::string CardsRemovedCaption(int removed, int clearedBonus);
std::string TimerBonusCaption();

// Everything the scoreboard adds up for a won game, from the tally as the end of
// the game leaves it.
struct ScoreboardFigures {
    struct HandRow {
        int count = 0;
        int points = 0;
        std::int32_t total = 0;
    };
    std::array<HandRow, kHandKinds> rows{};  // by HandKind
    std::int32_t gameScore = 0;
    int differentHands = 0;
    std::int32_t differentHandsBonus = 0;
    int cardsRemoved = 0;
    std::int32_t cardsRemovedBonus = 0;
    std::int32_t timerLeft = 0;   // may be zero or negative
    std::int32_t timerBonus = 0;  // never below zero
    // The hands and the three bonuses, shown and blinked before any cleared-cards bonus.
    std::int32_t scoreBeforeCleared = 0;
    std::optional<ClearedCardsAward> cleared;
    std::int32_t finalScore = 0;
};

ScoreboardFigures ScoreboardFiguresFor(const GameTally& tally, int cardsOnBoard);

}  // namespace zandrel

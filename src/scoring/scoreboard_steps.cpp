#include "scoring/scoreboard_steps.h"

#include <algorithm>
#include <limits>

#include "scoring/money.h"

namespace zandrel {

namespace {

constexpr std::int32_t kGameScoreStep = 100;
constexpr int kCardsRemovedStep = 3;

constexpr std::array<std::string_view, 11> kPraiseByCardsLeft{
    "Amazing!!!  You cleared ALL of the cards!  ",
    "Wow!!!  You cleared all but 1 card!  ",
    "Great Job!!!  You cleared all but 2 cards!  ",
    "WOW!!!  You cleared all but 3 cards!  ",
    "Superb!!!  You cleared all but 4 cards!  ",
    "Very nice!!!  You cleared all but 5 cards!  ",
    "Good Job!!!  You cleared all but 6 cards!  ",
    "Sweet!!!  You cleared all but 7 cards!  ",
    "Not Bad!!!  You cleared all but 8 cards!  ",
    "Good!!!  You cleared all but 9 cards!  ",
    "Pretty Good!!!  You cleared all but 10 cards!  ",
};

// The dot leaders of the bonus lines, each as long as the line needs.
constexpr std::string_view kDots12 = " . . . . . . . . . . . . ";
constexpr std::string_view kDots17 = " . . . . . . . . . . . . . . . . . ";
constexpr std::string_view kDots19 = " . . . . . . . . . . . . . . . . . . . ";
constexpr std::string_view kDots21 = " . . . . . . . . . . . . . . . . . . . . . ";

std::string Mark() {
    return std::string(kBonusMark);
}

std::string DifferentHandsLine(const std::string& count, std::string_view dots) {
    return Mark() + " Number of Different Hands (" + count + ") x " +
           FormatMoney(ScoringConstants::gblDifferentHandBonus) + std::string(dots);
}

std::string CardsRemovedLine(const std::string& count, std::string_view dots) {
    return Mark() + " Cards Removed (" + count + ") x " +
           FormatMoney(ScoringConstants::gblCardRemovedBonus) + std::string(dots);
}

}  // namespace

std::vector<std::int32_t> CountUpValues(std::int32_t upTo, std::int32_t step) {
    std::vector<std::int32_t> values;
    for (long long value = 0; value <= upTo; value += step) {
        values.push_back(static_cast<std::int32_t>(value));
    }
    return values;
}

std::vector<std::int32_t> GameScoreCountUp(std::int32_t gameScore) {
    return CountUpValues(gameScore, kGameScoreStep);
}

std::vector<int> CardsRemovedCountUp(int removed) {
    std::vector<int> counts;
    for (int count = 1; count <= removed; count += kCardsRemovedStep) {
        counts.push_back(count);
    }
    return counts;
}

std::int32_t TimerBonusLeft(std::int32_t elapsedSeconds) {
    const long long left =
        ScoringConstants::gblTimerBonusStart -
        static_cast<long long>(ScoringConstants::kTimerBonusPerSecond) * elapsedSeconds;
    return static_cast<std::int32_t>(std::clamp<long long>(
        left, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

int TimerBonusStep(std::int32_t left) {
    if (left > 300) {
        return 100;
    }
    if (left > 200) {
        return 50;
    }
    if (left > 100) {
        return 20;
    }
    return 10;
}

std::vector<std::int32_t> TimerBonusCountUp(std::int32_t left) {
    if (left < 1) {
        return {};
    }
    return CountUpValues(left, TimerBonusStep(left));
}

std::optional<ClearedCardsAward> ClearedCardsAwardFor(int cardsLeft) {
    if (cardsLeft < 0 || cardsLeft >= static_cast<int>(kPraiseByCardsLeft.size())) {
        return std::nullopt;
    }
    return ClearedCardsAward{ClearedCardsBonus(cardsLeft), kPraiseByCardsLeft[cardsLeft]};
}

std::string ClearedCardsMessage(const ClearedCardsAward& award) {
    return std::string(award.praise) + "You have just earned a " + FormatMoney(award.bonus) +
           " bonus.";
}

std::string DifferentHandsCaption() {
    return DifferentHandsLine("?", kDots12);
}

std::string DifferentHandsCaption(int kinds) {
    return DifferentHandsLine(std::to_string(kinds), kDots21);
}

std::string CardsRemovedCaption() {
    return CardsRemovedLine("?", kDots21);
}

std::string CardsRemovedCaption(int removed) {
    return CardsRemovedLine(std::to_string(removed), kDots19);
}

std::string CardsRemovedCaption(int removed, int clearedBonus) {
    return Mark() + " Cards Removed (" + std::to_string(removed) + ") x " +
           FormatMoney(ScoringConstants::gblCardRemovedBonus) + " + " + FormatMoney(clearedBonus) +
           std::string(kDots17);
}

std::string TimerBonusCaption() {
    return Mark() + " Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . .";
}

ScoreboardFigures ScoreboardFiguresFor(const GameTally& tally, int cardsOnBoard) {
    ScoreboardFigures figures;
    for (int kind = 1; kind <= kHandKinds; ++kind) {
        ScoreboardFigures::HandRow& row = figures.rows[kind - 1];
        row.count = tally.gblHandCount[kind];
        row.points = kHandTable[kind - 1].points;
        row.total = row.count * row.points;
    }
    figures.gameScore = tally.gblGameScore;
    figures.differentHands = CountDifferentHands(tally);
    figures.differentHandsBonus = figures.differentHands * ScoringConstants::gblDifferentHandBonus;
    figures.cardsRemoved = ScoringConstants::kDealSize - cardsOnBoard;
    figures.cardsRemovedBonus = figures.cardsRemoved * ScoringConstants::gblCardRemovedBonus;
    figures.timerLeft = TimerBonusLeft(tally.gblElapsedSeconds);
    figures.timerBonus = std::max<std::int32_t>(figures.timerLeft, 0);
    figures.scoreBeforeCleared = figures.gameScore + figures.differentHandsBonus +
                                 figures.cardsRemovedBonus + figures.timerBonus;
    figures.cleared = ClearedCardsAwardFor(cardsOnBoard);
    figures.finalScore =
        figures.scoreBeforeCleared + (figures.cleared ? figures.cleared->bonus : 0);
    return figures;
}

}  // namespace zandrel

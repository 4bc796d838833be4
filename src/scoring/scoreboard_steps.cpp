#include "scoring/scoreboard_steps.h"

#include <algorithm>
#include <limits>

#include "common/money.h"
#include "common/translation.h"

namespace zandrel {

namespace {

constexpr std::int32_t kGameScoreStep = 100;
constexpr int kCardsRemovedStep = 3;

// Each praise opens the same message as "You have just earned a ... bonus.", so each ends with
// the two blanks that part the sentences.
constexpr std::array<const char*, 11> kPraiseByCardsLeft{
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Amazing!!!  You cleared ALL of the cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Wow!!!  You cleared all but 1 card!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Great Job!!!  You cleared all but 2 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "WOW!!!  You cleared all but 3 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Superb!!!  You cleared all but 4 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Very nice!!!  You cleared all but 5 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Good Job!!!  You cleared all but 6 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Sweet!!!  You cleared all but 7 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Not Bad!!!  You cleared all but 8 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Good!!!  You cleared all but 9 cards!  "),
    //: Opens a message, before "You have just earned a ... bonus."; keep the two blanks at the end.
    TRANSLATABLE("zandrel::ScoreboardSteps", "Pretty Good!!!  You cleared all but 10 cards!  "),
};

std::string Mark() {
    return std::string(kBonusMark);
}

std::string BonusPerHand() {
    return FormatMoney(ScoringConstants::gblDifferentHandBonus);
}

std::string BonusPerCard() {
    return FormatMoney(ScoringConstants::gblCardRemovedBonus);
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
    return ClearedCardsAward{ClearedCardsBonus(cardsLeft),
                             Translate("zandrel::ScoreboardSteps", kPraiseByCardsLeft[cardsLeft])};
}

std::string ClearedCardsMessage(const ClearedCardsAward& award) {
    //: Follows the praise for clearing the board; %1 is the bonus in dollars.
    return award.praise +
           WithArguments(Translate("zandrel::ScoreboardSteps", "You have just earned a %1 bonus."),
                         {FormatMoney(award.bonus)});
}

// The bonus lines run out in dot leaders to the amounts on their right, each as many dots as
// its line needs.

std::string DifferentHandsCaption() {
    //: A scoreboard line before its count: %1 is the line's mark, %2 the bonus per hand.
    //: The dots lead to the amount on the right: keep the line as wide as the English.
    return WithArguments(
        Translate("zandrel::ScoreboardSteps",
                  "%1 Number of Different Hands (?) x %2 . . . . . . . . . . . . "),
        {Mark(), BonusPerHand()});
}

std::string DifferentHandsCaption(int kinds) {
    //: A scoreboard line: %1 is the line's mark, %2 the number of different hands made,
    //: %3 the bonus per hand. The dots lead to the amount on the right: keep the line as wide
    //: as the English.
    return WithArguments(
        Translate(
            "zandrel::ScoreboardSteps",
            "%1 Number of Different Hands (%2) x %3 . . . . . . . . . . . . . . . . . . . . . "),
        {Mark(), std::to_string(kinds), BonusPerHand()});
}

std::string CardsRemovedCaption() {
    //: A scoreboard line before its count: %1 is the line's mark, %2 the bonus per card.
    //: The dots lead to the amount on the right: keep the line as wide as the English.
    return WithArguments(
        Translate("zandrel::ScoreboardSteps",
                  "%1 Cards Removed (?) x %2 . . . . . . . . . . . . . . . . . . . . . "),
        {Mark(), BonusPerCard()});
}

std::string CardsRemovedCaption(int removed) {
    //: A scoreboard line: %1 is the line's mark, %2 the number of cards removed, %3 the bonus
    //: per card. The dots lead to the amount on the right: keep the line as wide as the English.
    return WithArguments(
        Translate("zandrel::ScoreboardSteps",
                  "%1 Cards Removed (%2) x %3 . . . . . . . . . . . . . . . . . . . "),
        {Mark(), std::to_string(removed), BonusPerCard()});
}

std::string CardsRemovedCaption(int removed, int clearedBonus) {
    //: A scoreboard line: %1 is the line's mark, %2 the number of cards removed, %3 the bonus
    //: per card, %4 the bonus for clearing the board. The dots lead to the amount on the right:
    //: keep the line as wide as the English.
    return WithArguments(
        Translate("zandrel::ScoreboardSteps",
                  "%1 Cards Removed (%2) x %3 + %4 . . . . . . . . . . . . . . . . . "),
        {Mark(), std::to_string(removed), BonusPerCard(), FormatMoney(clearedBonus)});
}

std::string TimerBonusCaption() {
    //: A scoreboard line: %1 is the line's mark. The dots lead to the amount on the right: keep
    //: the line as wide as the English.
    return WithArguments(
        Translate("zandrel::ScoreboardSteps",
                  "%1 Timer Bonus . . . . . . . . . . . . . . . . . . . . . . . . . . . . ."),
        {Mark()});
}

ScoreboardFigures ScoreboardFiguresFor(const GameTally& tally, int cardsOnBoard) {
    ScoreboardFigures figures;
    for (int kind = 0; kind < kHandKinds; ++kind) {
        ScoreboardFigures::HandRow& row = figures.rows[kind];
        row.count = tally.gblHandCount[kind];
        row.points = kHandTable[kind].points;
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

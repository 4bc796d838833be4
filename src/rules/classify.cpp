/*
 * Names the poker hand or joker play that a set of marked cards makes. ClassifyMarkedCards settles
 * single cards and jokers in larger sets first, then passes the rest to the HandJudge method for
 * their number. Those methods read fixed positions, so each relies on being given exactly its
 * count of cards.
 */
#include "rules/classify.h"

#include <cstdlib>

#include "board/card_library/card_table.h"

namespace zandrel {

namespace {

// The judges of two to five cards, each reading the packed cards in order.
class HandJudge {
  public:
    explicit HandJudge(std::span<const CardId> cards) : cards_(cards) {}

    PlayResult JudgeTwoCards() const;
    PlayResult JudgeThreeCards() const;
    PlayResult JudgeFourCards() const;
    PlayResult JudgeFiveCards() const;

  private:
    int Value(int i) const { return CardTable::GetCardValue(cards_[i]); }
    int Suit(int i) const { return CardTable::GetCardSuit(cards_[i]); }

    std::span<const CardId> cards_;
};

PlayResult HandJudge::JudgeTwoCards() const {
    const int a = Value(0);
    const int b = Value(1);
    // Asked before the comparison, so two jokers count as a joker play and not as a pair.
    if (a >= kJokerValue || b >= kJokerValue) {
        return PlayResult::JokerWithCard;
    }
    return a == b ? PlayResult::OnePair : PlayResult::NotAHand;
}

PlayResult HandJudge::JudgeThreeCards() const {
    return Value(0) == Value(1) && Value(1) == Value(2) ? PlayResult::ThreeOfAKind
                                                        : PlayResult::NotAHand;
}

PlayResult HandJudge::JudgeFourCards() const {
    // Counts ordered pairs of equal values, each card with itself included: four alike give 4 * 4
    // = 16, two pairs 4 + 4 = 8, three alike and an odd card 9 + 1 = 10, a single pair 4 + 1 + 1 =
    // 6.
    int equalPairs = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (Value(i) == Value(j)) {
                equalPairs += 1;
            }
        }
    }
    if (equalPairs == 16) {
        return PlayResult::FourOfAKind;
    }
    return equalPairs == 8 ? PlayResult::TwoPairs : PlayResult::NotAHand;
}

PlayResult HandJudge::JudgeFiveCards() const {
    // Ordered pairs again, so five cards of one suit give 5 * 5 = 25.
    int sameSuit = 0;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (Suit(i) == Suit(j)) {
                sameSuit += 1;
            }
        }
    }
    const bool flush = sameSuit == 25;

    // Five different values whose neighbours in rank touch four times (eight
    // ordered pairs) run in sequence; ten to ace shows as three touching ranks, an
    // ace and a sum of 47. A repeated value ends the test at once.
    bool straight = false;
    bool aceHigh = false;
    bool repeated = false;
    int adjacent = 0;
    for (int i = 0; i < 5 && !repeated; ++i) {
        for (int j = 0; j < 5; ++j) {
            if (Value(i) == Value(j) && i != j) {
                repeated = true;
                break;
            }
            // In 3, 4, 5, 6, 7 the end cards touch one neighbour and the middle three touch two,
            // which makes 1 + 2 + 2 + 2 + 1 = 8.
            if (std::abs(Value(i) - Value(j)) == 1) {
                adjacent += 1;
            }
        }
    }
    if (!repeated) {
        if (adjacent == 8) {
            straight = true;
        } else if (adjacent == 6) {
            int sum = 0;
            for (int i = 0; i < 5; ++i) {
                sum += Value(i);
            }
            if (sum == 47) {
                // The sum alone is not enough: 5, 9, 10, 11, 12 also has three touching ranks and
                // adds up to 47, but holds no ace.
                for (int i = 0; i < 5; ++i) {
                    if (Value(i) == 1) {
                        straight = true;
                        aceHigh = true;
                        break;
                    }
                }
            }
        }
    }

    if (flush && !straight) {
        return PlayResult::Flush;
    }
    if (straight && !flush) {
        return PlayResult::Straight;
    }
    if (flush && straight) {
        return aceHigh ? PlayResult::RoyalFlush : PlayResult::StraightFlush;
    }
    int equalPairs = 0;
    for (int i = 0; i < 5; ++i) {
        int equalToThis = 0;
        for (int j = 0; j < 5; ++j) {
            if (Value(i) == Value(j)) {
                equalToThis += 1;
            }
        }
        if (equalToThis == 4) {
            return PlayResult::NotAHand;
        }
        // A full house adds 3 for each of three cards and 2 for each of two, 9 + 4 = 13. Three
        // alike with two odd cards reach 11, two pairs with an odd card 9.
        equalPairs += equalToThis;
    }
    return equalPairs == 13 ? PlayResult::FullHouse : PlayResult::NotAHand;
}

}  // namespace

PlayResult ClassifyMarkedCards(std::span<const CardId> cards) {
    const HandJudge judge(cards);
    const std::size_t n = cards.size();
    if (n == 1) {
        return IsJoker(cards[0]) ? PlayResult::SingleJoker : PlayResult::NotAHand;
    }
    // Jokers are refused here so that the judges of three to five cards never compare their values
    // or suits. Two cards are left out because JudgeTwoCards handles jokers itself.
    if (n >= 3) {
        for (CardId k : cards) {
            if (IsJokerNumber(k)) {
                return PlayResult::JokerInLargeSet;
            }
        }
    }
    switch (n) {
        case 2:
            return judge.JudgeTwoCards();
        case 3:
            return judge.JudgeThreeCards();
        case 4:
            return judge.JudgeFourCards();
        case 5:
            return judge.JudgeFiveCards();
        // Reached by an empty set, and by more than five cards when no joker is among them.
        default:
            return PlayResult::NotAHand;
    }
}

}  // namespace zandrel

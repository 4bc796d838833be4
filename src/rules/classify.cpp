/*
 * Decides what a set of marked cards amounts to by counting equal values and suits rather than
 * sorting. The entry function packs the cards into gblPlayCards, and a short-lived judge picks the
 * test by their number. A test ends in a refusal, a recorded hand or a joker play. Where the cards
 * lie is not looked at, so the touch check belongs before this step.
 */
#include "rules/classify.h"

#include <cstdlib>

#include "rules/after_play.h"

namespace zandrel {

namespace {

int ValueOf(CardId k) {
    return CardTable::GetCardValue(k);
}
int SuitOf(CardId k) {
    return CardTable::GetCardSuit(k);
}

// One evaluation of the packed gblPlayCards, n of them.
class Judge {
  public:
    Judge(Board& board, GameTally& tally, PlayState& play, const RulesContext& context)
        : board_(board), tally_(tally), play_(play), context_(context) {}

    void Run(int n);

  private:
    void JudgeTwoCards();
    void JudgeThreeCards();
    void JudgeFourCards();
    void JudgeFiveCards();

    void Refuse();
    void Accept(HandKind kind, std::int16_t result);
    void AcceptJokerPlay(std::int16_t result, int cards);

    int Value(int i) const { return ValueOf(play_.gblPlayCards[i]); }
    int Suit(int i) const { return SuitOf(play_.gblPlayCards[i]); }

    Board& board_;
    GameTally& tally_;
    PlayState& play_;
    const RulesContext& context_;
};

void Judge::Run(int n) {
    if (n == 1) {
        if (IsJoker(play_.gblPlayCards[0])) {
            AcceptJokerPlay(PlayResult::kSingleJoker, 1);
        } else {
            Refuse();
        }
        return;
    }
    // Jokers are ruled out here for three or more cards, so the larger tests compare plain cards
    // only; two cards are let through because a joker may go with one other.
    if (n >= 3) {
        for (int i = 0; i < n; ++i) {
            if (IsJokerNumber(play_.gblPlayCards[i])) {
                play_.gblPlayResult = PlayResult::kJokerInLargeSet;
                // The result must be set before this call, which reads it to show the note and
                // then clears it.
                AfterPlayEvaluation(play_, tally_, context_);
                context_.PlaySound("Error.wav");
                context_.CountFailedPlay();
                play_.gblPlayValid = 0;
                return;
            }
        }
    }
    switch (n) {
        case 2:
            JudgeTwoCards();
            break;
        case 3:
            JudgeThreeCards();
            break;
        case 4:
            JudgeFourCards();
            break;
        case 5:
            JudgeFiveCards();
            break;
        default:
            break;
    }
}

void Judge::Refuse() {
    play_.gblPlayResult = PlayResult::kNotAHand;
    context_.PlaySound("Error.wav");
    context_.CountFailedPlay();
    AfterPlayEvaluation(play_, tally_, context_);
    play_.gblPlayValid = 0;
}

// Leaves gblPlayValid as it came in, so acceptance is known by the flag not having been cleared.
// The panel label counts from 0, one below the HandKind number.
void Judge::Accept(HandKind kind, std::int16_t result) {
    RecordHand(tally_, board_.gblCardsOnBoard, kind);
    play_.gblPlayResult = result;
    play_.LastHandLabel = static_cast<int>(kind) - 1;
    AfterPlayEvaluation(play_, tally_, context_);
}

// Records no hand, so LastHandLabel keeps its earlier value; the cards come off the count here, 1
// for a lone joker and 2 for a joker with a partner.
void Judge::AcceptJokerPlay(std::int16_t result, int cards) {
    play_.gblPlayResult = result;
    board_.gblCardsOnBoard -= cards;
    AfterPlayEvaluation(play_, tally_, context_);
}

void Judge::JudgeTwoCards() {
    const int a = Value(0);
    const int b = Value(1);
    if (a >= kJokerValue || b >= kJokerValue) {
        AcceptJokerPlay(PlayResult::kJokerWithCard, 2);
    } else if (a == b) {
        Accept(HandKind::OnePair, PlayResult::kOnePair);
    } else {
        Refuse();
    }
}

void Judge::JudgeThreeCards() {
    if (Value(0) == Value(1) && Value(1) == Value(2)) {
        Accept(HandKind::ThreeOfAKind, PlayResult::kThreeOfAKind);
    } else {
        Refuse();
    }
}

void Judge::JudgeFourCards() {
    // Counts ordered pairs, each card with itself included: four alike give 4 x 4 = 16, two pairs
    // 4 + 4 = 8. Three alike and an odd card give 10, one pair 6, and both are refused.
    int equalPairs = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            if (Value(i) == Value(j)) {
                equalPairs += 1;
            }
        }
    }
    if (equalPairs == 16) {
        Accept(HandKind::FourOfAKind, PlayResult::kFourOfAKind);
    } else if (equalPairs == 8) {
        Accept(HandKind::TwoPairs, PlayResult::kTwoPairs);
    } else {
        Refuse();
    }
}

void Judge::JudgeFiveCards() {
    // Ordered pairs again: 25 means all five share a suit; four of one suit and one of another
    // give 16 + 1 = 17.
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
            // The sum alone is not enough: 7, 8, 9, 10 and King also touch three times and add up
            // to 47, so the ace has to be looked for.
            if (sum == 47) {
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
        Accept(HandKind::Flush, PlayResult::kFlush);
    } else if (straight && !flush) {
        Accept(HandKind::Straight, PlayResult::kStraight);
    } else if (!flush && !straight) {
        // A full house gives 9 + 4 = 13, three alike with two odd cards 11, two pairs with one odd
        // card 9.
        int equalPairs = 0;
        for (int i = 0; i < 5; ++i) {
            int equalToThis = 0;
            for (int j = 0; j < 5; ++j) {
                if (Value(i) == Value(j)) {
                    equalToThis += 1;
                }
            }
            if (equalToThis == 4) {
                Refuse();
                return;
            }
            equalPairs += equalToThis;
        }
        if (equalPairs == 13) {
            Accept(HandKind::FullHouse, PlayResult::kFullHouse);
        } else {
            Refuse();
        }
    } else if (aceHigh) {
        context_.PlaySound("ding.wav");
        Accept(HandKind::RoyalFlush, PlayResult::kRoyalFlush);
    } else {
        Accept(HandKind::StraightFlush, PlayResult::kStraightFlush);
    }
}

}  // namespace

void ClassifyMarkedCards(Board& board, GameTally& tally, PlayState& play,
                         const RulesContext& context) {
    // Empty slots close up: marks in slots 0 and 3 become entries 0 and 1. Entries from n on may
    // be left from an earlier play, so the judge reads only the first n.
    int n = 0;
    for (CardId card : board.Selection) {
        if (card != kNoCard) {
            play.gblPlayCards[n++] = card;
        }
    }
    Judge(board, tally, play, context).Run(n);
}

}  // namespace zandrel

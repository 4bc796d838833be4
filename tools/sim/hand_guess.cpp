#include "hand_guess.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "rules/play_state.h"
#include "scoring/hand_kind.h"

namespace zandrel::sim {

namespace {

bool Touching(const Board& board, CardId a, CardId b) {
    const int dc = std::abs(board.cards.GetUser3(a) - board.cards.GetUser3(b));
    const int dr = std::abs(board.cards.GetUser4(a) - board.cards.GetUser4(b));
    return dc + dr == 1;
}

bool PassesTouch(const Board& board, const std::vector<CardId>& marked) {
    for (CardId k : marked) {
        if (IsJoker(k) && board.cards.GetUser4(k) == board.gblNumRows) {
            return true;
        }
    }
    if (marked.size() == 1) {
        return IsJoker(marked[0]);
    }
    int pairs = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        for (std::size_t j = i + 1; j < marked.size(); ++j) {
            pairs += Touching(board, marked[i], marked[j]) ? 1 : 0;
        }
    }
    return pairs >= static_cast<int>(marked.size()) - 1;
}

std::int16_t GuessPokerHand(const std::vector<CardId>& marked) {
    std::vector<int> values;
    std::array<int, 14> countOf{};
    for (CardId k : marked) {
        const int v = FaceOf(k).value;
        values.push_back(v);
        countOf[v] += 1;
    }
    std::sort(values.begin(), values.end());
    std::vector<int> groups;
    for (int c : countOf) {
        if (c > 0) {
            groups.push_back(c);
        }
    }
    std::sort(groups.rbegin(), groups.rend());
    switch (marked.size()) {
        case 2:
            return groups[0] == 2 ? PlayResult::kOnePair : PlayResult::kNotAHand;
        case 3:
            return groups[0] == 3 ? PlayResult::kThreeOfAKind : PlayResult::kNotAHand;
        case 4:
            if (groups[0] == 4) {
                return PlayResult::kFourOfAKind;
            }
            return groups.size() == 2 && groups[0] == 2 ? PlayResult::kTwoPairs
                                                        : PlayResult::kNotAHand;
        default:
            break;
    }
    bool flush = true;
    for (CardId k : marked) {
        flush = flush && FaceOf(k).suit == FaceOf(marked[0]).suit;
    }
    const bool distinct = groups.size() == 5;
    const bool tenToAce = values == std::vector<int>{1, 10, 11, 12, 13};
    const bool straight = distinct && (values[4] - values[0] == 4 || tenToAce);
    if (flush && straight) {
        return tenToAce ? PlayResult::kRoyalFlush : PlayResult::kStraightFlush;
    }
    if (flush) {
        return PlayResult::kFlush;
    }
    if (straight) {
        return PlayResult::kStraight;
    }
    return groups[0] == 3 && groups[1] == 2 ? PlayResult::kFullHouse : PlayResult::kNotAHand;
}

}  // namespace

std::int16_t GuessResult(const Board& board, const std::vector<CardId>& marked) {
    if (!PassesTouch(board, marked)) {
        return PlayResult::kNotTouching;
    }
    const bool joker = std::any_of(marked.begin(), marked.end(), IsJoker);
    if (marked.size() == 1) {
        return PlayResult::kSingleJoker;
    }
    if (joker) {
        return marked.size() == 2 ? PlayResult::kJokerWithCard : PlayResult::kJokerInLargeSet;
    }
    return GuessPokerHand(marked);
}

int GuessPoints(std::int16_t result) {
    switch (result) {
        case PlayResult::kOnePair:
            return InfoOf(HandKind::OnePair).points;
        case PlayResult::kTwoPairs:
            return InfoOf(HandKind::TwoPairs).points;
        case PlayResult::kThreeOfAKind:
            return InfoOf(HandKind::ThreeOfAKind).points;
        case PlayResult::kStraight:
            return InfoOf(HandKind::Straight).points;
        case PlayResult::kFlush:
            return InfoOf(HandKind::Flush).points;
        case PlayResult::kFullHouse:
            return InfoOf(HandKind::FullHouse).points;
        case PlayResult::kFourOfAKind:
            return InfoOf(HandKind::FourOfAKind).points;
        case PlayResult::kStraightFlush:
            return InfoOf(HandKind::StraightFlush).points;
        case PlayResult::kRoyalFlush:
            return InfoOf(HandKind::RoyalFlush).points;
        default:
            return 0;
    }
}

}  // namespace zandrel::sim

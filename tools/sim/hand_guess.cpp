/*
 * Predicts what the rules will say about a marked set, from the card faces and grid places alone.
 * GuessResult first applies the touching test, then settles sets with a joker by their size, and
 * leaves only plain sets of two to five cards to GuessPokerHand. GuessPoints turns the predicted
 * result into points, with 0 for a result that has no hand kind.
 */
#include "hand_guess.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <utility>

#include "scoring/hand_kind.h"

namespace zandrel::sim {

namespace {

// At most five numbers: a plain insertion sort, by the given order.
template <typename Before>
void SortFew(std::array<int, 5>& numbers, int n, Before before) {
    for (int i = 1; i < n; ++i) {
        for (int j = i; j > 0 && before(numbers[j], numbers[j - 1]); --j) {
            std::swap(numbers[j], numbers[j - 1]);
        }
    }
}

bool Touching(const Board& board, CardId a, CardId b) {
    const int dc = std::abs(board.cards.GetUser3(a) - board.cards.GetUser3(b));
    const int dr = std::abs(board.cards.GetUser4(a) - board.cards.GetUser4(b));
    // Sharing an edge gives a sum of 1; a diagonal neighbour gives 2 and does not touch.
    return dc + dr == 1;
}

bool PassesTouch(const Board& board, std::span<const CardId> marked) {
    for (CardId k : marked) {
        // A joker in the bottom row frees the whole set from the touching rule, wherever the other
        // cards lie.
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
    // This counts pairs and does not trace a connection. Four cards in a square have 4 touching
    // pairs, so a fifth card lying apart still passes, since 4 is 5 - 1.
    return pairs >= static_cast<int>(marked.size()) - 1;
}

PlayResult GuessPokerHand(std::span<const CardId> marked) {
    std::array<int, 5> values{};
    std::array<int, 14> countOf{};
    const int n = static_cast<int>(marked.size());
    for (int i = 0; i < n; ++i) {
        values[i] = FaceOf(marked[i]).value;
        countOf[values[i]] += 1;
    }
    SortFew(values, n, std::less<>());
    std::array<int, 5> groups{};
    int groupCount = 0;
    for (int c : countOf) {
        if (c > 0) {
            groups[groupCount++] = c;
        }
    }
    // Largest group first, so a hand is read from the front: values 7, 7, 7, 2, 2 give groups 3,
    // 2, and 7, 7, 2, 2 give 2, 2.
    SortFew(groups, groupCount, std::greater<>());
    switch (marked.size()) {
        case 2:
            return groups[0] == 2 ? PlayResult::OnePair : PlayResult::NotAHand;
        case 3:
            return groups[0] == 3 ? PlayResult::ThreeOfAKind : PlayResult::NotAHand;
        case 4:
            if (groups[0] == 4) {
                return PlayResult::FourOfAKind;
            }
            return groupCount == 2 && groups[0] == 2 ? PlayResult::TwoPairs : PlayResult::NotAHand;
        default:
            break;
    }
    bool flush = true;
    for (CardId k : marked) {
        flush = flush && FaceOf(k).suit == FaceOf(marked[0]).suit;
    }
    const bool distinct = groupCount == 5;
    const bool tenToAce = values == std::array<int, 5>{1, 10, 11, 12, 13};
    // Five distinct values spanning 4 are consecutive: 5 to 9 gives 9 - 5 = 4. An ace counts as 1,
    // so ten to ace sorts to 1, 10, 11, 12, 13 and needs its own test.
    const bool straight = distinct && (values[4] - values[0] == 4 || tenToAce);
    if (flush && straight) {
        return tenToAce ? PlayResult::RoyalFlush : PlayResult::StraightFlush;
    }
    if (flush) {
        return PlayResult::Flush;
    }
    if (straight) {
        return PlayResult::Straight;
    }
    return groups[0] == 3 && groups[1] == 2 ? PlayResult::FullHouse : PlayResult::NotAHand;
}

}  // namespace

PlayResult GuessResult(const Board& board, std::span<const CardId> marked) {
    if (!PassesTouch(board, marked)) {
        return PlayResult::NotTouching;
    }
    const bool joker = std::any_of(marked.begin(), marked.end(), IsJoker);
    if (marked.size() == 1) {
        return PlayResult::SingleJoker;
    }
    if (joker) {
        return marked.size() == 2 ? PlayResult::JokerWithCard : PlayResult::JokerInLargeSet;
    }
    return GuessPokerHand(marked);
}

int GuessPoints(PlayResult result) {
    const std::optional<HandKind> kind = HandKindOf(result);
    return kind ? InfoOf(*kind).points : 0;
}

}  // namespace zandrel::sim

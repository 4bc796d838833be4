/*
 * Answers whether each kind of play is still on the board, without naming the cards. Pairs and two
 * pairs are found by looking at a card's four neighbours; flushes and straights use a shared walk
 * that starts from a card and collects touching cards under a rule given by the search. The board
 * is only read. Positions come from each card's own column and row, so these must agree with
 * BoardGrid.
 */
#include "rules/play_search.h"

#include <array>
#include <cstdlib>

namespace zandrel {

namespace {

int ValueOf(CardId k) {
    return CardTable::GetCardValue(k);
}
int SuitOf(CardId k) {
    return CardTable::GetCardSuit(k);
}

// A card counts as on the board while its X is above zero.
bool IsPlainCardOnBoard(const Board& board, CardId k) {
    return board.cards.GetCardX(k) > 0;
}

std::array<CardId, 4> NeighboursOf(const Board& board, CardId k) {
    return {CardAbove(board, k), CardBelow(board, k), CardLeft(board, k), CardRight(board, k)};
}

// The walk the group searches share. From a start card it explores neighbours and
// collects the ones the search accepts, answering yes at five. A further pass over
// the collected cards follows only when the last exploration of a pass collected
// something, so a group can be missed from one side and found from another start.
class GroupWalk {
  public:
    static constexpr int kGroupSize = 5;

    // A collected card with what the searches compare, read once.
    struct Spot {
        CardId card = kNoCard;
        int value = 0;
        int column = 0;
        int row = 0;
    };

    explicit GroupWalk(const Board& board) : board_(board) {}

    // accept is asked about a neighbour before it is stored, so it compares it with earlier cards
    // only. It may look into this walk through Collected or AllCollected, whose contents start
    // afresh with each Run.
    template <typename Accept>
    bool Run(CardId start, bool startCollected, Accept accept) {
        count_ = 0;
        if (startCollected) {
            list_[count_++] = SpotOf(start);
        }
        int position = 0;
        int last = count_;
        if (Explore(start, accept)) {
            return true;
        }
        // Say an uncollected start collects A and B, A then collects C and B nothing: last equals
        // count_ at 3 and the walk ends with C unexplored.
        while (count_ > last) {
            const int passEnd = count_;
            for (int k = position; k < passEnd; ++k) {
                last = count_;
                if (Explore(list_[position].card, accept)) {
                    return true;
                }
                position += 1;
            }
        }
        return false;
    }

    bool Collected(CardId k) const {
        for (int i = 0; i < count_; ++i) {
            if (list_[i].card == k) {
                return true;
            }
        }
        return false;
    }

    // Every collected card passes the test.
    template <typename Test>
    bool AllCollected(Test test) const {
        for (int i = 0; i < count_; ++i) {
            if (!test(list_[i])) {
                return false;
            }
        }
        return true;
    }

  private:
    template <typename Accept>
    bool Explore(CardId explored, Accept accept) {
        for (CardId neighbour : NeighboursOf(board_, explored)) {
            if (neighbour == kNoCard) {
                continue;
            }
            const Spot spot = SpotOf(neighbour);
            if (accept(spot, explored)) {
                list_[count_++] = spot;
                // The yes must come at five at once: list_ has no sixth place, so one more card
                // would be written past its end.
                if (count_ == kGroupSize) {
                    return true;
                }
            }
        }
        return false;
    }

    Spot SpotOf(CardId k) const {
        return {k, ValueOf(k), board_.cards.GetUser3(k), board_.cards.GetUser4(k)};
    }

    const Board& board_;
    std::array<Spot, kGroupSize> list_{};
    int count_ = 0;
};

int BoardDistance(const GroupWalk::Spot& a, const GroupWalk::Spot& b) {
    return std::abs(a.column - b.column) + std::abs(a.row - b.row);
}

}  // namespace

CardId CardAbove(const Board& board, CardId k) {
    if (k == kNoCard) {
        return kNoCard;
    }
    const int row = board.cards.GetUser4(k);
    // Rows are numbered from 1 at the top, so a card in row 1 has none above it and the grid is
    // not read.
    return row - 1 > 0 ? board.BoardGrid[board.cards.GetUser3(k)][row - 1] : kNoCard;
}

CardId CardBelow(const Board& board, CardId k) {
    if (k == kNoCard) {
        return kNoCard;
    }
    const int row = board.cards.GetUser4(k);
    return row + 1 <= board.gblNumRows ? board.BoardGrid[board.cards.GetUser3(k)][row + 1]
                                       : kNoCard;
}

CardId CardLeft(const Board& board, CardId k) {
    if (k == kNoCard) {
        return kNoCard;
    }
    const int column = board.cards.GetUser3(k);
    return column - 1 > 0 ? board.BoardGrid[column - 1][board.cards.GetUser4(k)] : kNoCard;
}

CardId CardRight(const Board& board, CardId k) {
    if (k == kNoCard) {
        return kNoCard;
    }
    const int column = board.cards.GetUser3(k);
    return column + 1 <= board.gblColsLeft ? board.BoardGrid[column + 1][board.cards.GetUser4(k)]
                                           : kNoCard;
}

bool JokerOnBoard(const Board& board) {
    for (int i = 1; i <= kDeckSize; ++i) {
        const CardId k = board.gblDeckOrder[i];
        if (k >= kJokerValue && board.cards.GetCardX(k) > 0) {
            return true;
        }
    }
    return false;
}

bool FindPair(const Board& board) {
    for (CardId c = 1; c <= kPlainCards; ++c) {
        if (!IsPlainCardOnBoard(board, c)) {
            continue;
        }
        const int value = ValueOf(c);
        for (CardId neighbour : NeighboursOf(board, c)) {
            if (ValueOf(neighbour) == value) {
                return true;
            }
        }
    }
    return false;
}

bool FindTwoPairs(const Board& board) {
    static constexpr std::array<std::array<int, 2>, 6> kNeighbourPairs{
        {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}}};
    for (CardId c = 1; c <= kPlainCards; ++c) {
        if (!IsPlainCardOnBoard(board, c)) {
            continue;
        }
        const std::array<CardId, 4> around = NeighboursOf(board, c);
        std::array<CardId, 12> collected{};
        int count = 0;
        for (const auto& [i, j] : kNeighbourPairs) {
            // Two empty sides would otherwise compare equal and count as a pair.
            if (around[i] != kNoCard && ValueOf(around[i]) == ValueOf(around[j])) {
                collected[count++] = around[i];
                collected[count++] = around[j];
            }
        }
        // The card has two equal neighbours; what is missing is a second card of its own value
        // touching one of them. In the row 5 9 5 9 the inner 5 sits between the nines, and the
        // first 9 touches the other 5.
        const int value = ValueOf(c);
        for (int x = 0; x < count; ++x) {
            for (CardId y : NeighboursOf(board, collected[x])) {
                if (y != c && ValueOf(y) == value) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool FindFlush(const Board& board) {
    using Spot = GroupWalk::Spot;
    GroupWalk walk(board);
    for (CardId start = 1; start <= kPlainCards; ++start) {
        if (!IsPlainCardOnBoard(board, start)) {
            continue;
        }
        // The start is not collected at first; it joins when one of its neighbours is explored and
        // finds it. Comparing with the explored card is enough, as the suit passes unchanged from
        // card to card.
        const bool found = walk.Run(start, false, [&](const Spot& n, CardId explored) {
            return SuitOf(n.card) == SuitOf(explored) && !walk.Collected(n.card);
        });
        if (found) {
            return true;
        }
    }
    return false;
}

bool FindStraight(const Board& board) {
    using Spot = GroupWalk::Spot;
    GroupWalk walk(board);
    for (CardId start = 1; start <= kPlainCards; ++start) {
        if (!IsPlainCardOnBoard(board, start)) {
            continue;
        }
        // Five different values, each within 4 of the others, can only be a run such as 3 to 7.
        // The distance limit follows from the group: five touching cards lie at most 4 steps
        // apart. An ace counts as 1 here.
        const bool found = walk.Run(start, true, [&](const Spot& n, CardId) {
            return walk.AllCollected([&](const Spot& m) {
                return n.value != m.value && std::abs(n.value - m.value) < 5 &&
                       BoardDistance(n, m) < 5;
            });
        });
        if (found) {
            return true;
        }
    }
    return false;
}

bool FindHighStraight(const Board& board) {
    using Spot = GroupWalk::Spot;
    // Only Ten to King and the ace pass, so five different values must be all of them. Suits are
    // not compared, so this covers a royal flush and a plain high straight alike.
    auto isHigh = [](int value) { return value == 1 || (value >= 10 && value <= 13); };
    GroupWalk walk(board);
    for (CardId start = 1; start <= kPlainCards; ++start) {
        if (!IsPlainCardOnBoard(board, start) || !isHigh(ValueOf(start))) {
            continue;
        }
        const bool found = walk.Run(start, true, [&](const Spot& n, CardId) {
            return isHigh(n.value) && walk.AllCollected([&](const Spot& m) {
                return n.value != m.value && BoardDistance(n, m) < 5;
            });
        });
        if (found) {
            return true;
        }
    }
    return false;
}

bool AnyPlayLeft(const Board& board) {
    // Three and four of a kind need no search of their own: a touching group of equal cards
    // contains a touching pair, which FindPair reports. The first yes ends the chain.
    return JokerOnBoard(board) || FindPair(board) || FindTwoPairs(board) || FindFlush(board) ||
           FindStraight(board) || FindHighStraight(board);
}

}  // namespace zandrel

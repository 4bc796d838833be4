/*
 * Checks the text a card id turns into: fixed pairs of value and suit first, then the whole run of
 * plain ids for gaps and repeats, then the special ids, where a dealt joker reads "Joker" while
 * the no-card id and a card back read as empty.
 */
#include "board/card_library/card_name.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zandrel {
namespace {

TEST(CardName, ReadsRankAndSuitOfEveryPlainCard) {
    struct Case {
        int value;
        Suit suit;
        const char* name;
    };
    for (const Case& c :
         {Case{1, Suit::Spades, "Ace of Spades"}, Case{10, Suit::Hearts, "Ten of Hearts"},
          Case{2, Suit::Clubs, "Two of Clubs"}, Case{11, Suit::Diamonds, "Jack of Diamonds"},
          Case{12, Suit::Hearts, "Queen of Hearts"}, Case{13, Suit::Clubs, "King of Clubs"}}) {
        EXPECT_EQ(CardName(PlainCardId(c.value, c.suit)), c.name);
    }
}

TEST(CardName, EveryCardOfTheDeckHasItsOwnName) {
    std::set<std::string> names;
    for (CardId k = 1; k <= kPlainCards; ++k) {
        names.insert(CardName(k));
    }
    EXPECT_EQ(names.size(), 52u);
    // A set of 52 could still hold one empty name, so the size check alone would pass a nameless
    // card.
    EXPECT_EQ(names.count(""), 0u);
}

TEST(CardName, JokersAreJokersAndNoCardHasNoName) {
    for (CardId k = kFirstDealtJoker; k <= kLastDealtJoker; ++k) {
        EXPECT_EQ(CardName(k), "Joker");
    }
    EXPECT_EQ(CardName(kNoCard), "");
    EXPECT_EQ(CardName(60), "") << "a card back is not a card on the board";
}

}  // namespace
}  // namespace zandrel

#pragma once

#include <cstdint>

namespace zandrel {

// A card as the game names it to the card library. 1..52 are the plain cards,
// 53..56 the jokers before a shuffle, 110..113 the jokers after it, 0 no card.
using CardId = std::int16_t;

inline constexpr CardId kNoCard = 0;
inline constexpr int kPlainCards = 52;
inline constexpr int kDeckSize = 56;
inline constexpr CardId kFirstDealtJoker = 110;
inline constexpr CardId kLastDealtJoker = 113;
// Numbers 1..100 have a picture: the faces, then jokers 53..56, then card backs
// 57..100 that only the shuffle and celebration animations show.
inline constexpr int kPictureCount = 100;
inline constexpr int kHighestCardId = 115;

inline constexpr int kJokerValue = 99;

enum class Suit : std::int8_t {
    Clubs = 0,
    Diamonds = 1,
    Hearts = 2,
    Spades = 3,
    Joker = 4,
    None = 5
};

// What a picture number shows. This is the one place that decides which CardId is
// which card; the rules only ever ask for a value and a suit.
struct CardFace {
    enum class Kind : std::int8_t { Plain, Joker, Back, Nothing };
    Kind kind = Kind::Nothing;
    int value = 0;           // ace 1 .. king 13, joker 99
    Suit suit = Suit::None;  // plain cards only
    int variant = 0;         // which joker 0..3, or which back design
};

constexpr CardFace FaceOf(int k) {
    if (k >= 1 && k <= kPlainCards) {
        return {CardFace::Kind::Plain, (k - 1) % 13 + 1, static_cast<Suit>((k - 1) / 13), 0};
    }
    if (k >= 53 && k <= 56) {
        return {CardFace::Kind::Joker, kJokerValue, Suit::Joker, k - 53};
    }
    if (k >= kFirstDealtJoker && k <= kLastDealtJoker) {
        return {CardFace::Kind::Joker, kJokerValue, Suit::Joker, k - kFirstDealtJoker};
    }
    if (k > 56 && k <= kPictureCount) {
        return {CardFace::Kind::Back, 0, Suit::None, (k - 57) % 4};
    }
    return {};
}

// The plain card of a value (ace 1 .. king 13) and suit: FaceOf read backwards.
constexpr CardId PlainCardId(int value, Suit suit) {
    return static_cast<CardId>(static_cast<int>(suit) * 13 + value);
}

constexpr bool IsJoker(CardId k) {
    return k > 100;
}

constexpr bool IsRedSuit(Suit s) {
    return s == Suit::Diamonds || s == Suit::Hearts;
}

}  // namespace zandrel

#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "board/board.h"
#include "rules/play_result.h"

namespace zandrel::sim {

// A set of cards the player is about to mark, and what it expects to hear.
struct Choice {
    std::vector<CardId> cards;  // in the order they are marked
    PlayResult expected = PlayResult::NotAHand;
};

// Every touching set of 1 to 5 cards worth marking, split by what the player
// expects: accepted, or refused though touching (no hand, or a joker among three
// or more). A lone ordinary card is never listed.
struct Options {
    std::vector<Choice> accepted;
    std::vector<Choice> refusedTouching;
};

Options FindOptions(const Board& board);

// The simulated player: mostly the best hand it can see, sometimes any accepted
// set, and about one play in ten a set that should be refused.
class SelfPlayer {
  public:
    explicit SelfPlayer(std::uint64_t seed) : random_(seed) {}

    // Empty cards when the player sees no accepted play at all.
    Choice Choose(const Board& board);

  private:
    Choice NotTouching(const Board& board);

    std::mt19937_64 random_;
};

}  // namespace zandrel::sim

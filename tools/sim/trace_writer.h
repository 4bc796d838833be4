#pragma once

#include <cstdint>
#include <ostream>
#include <vector>

#include "board/board.h"
#include "scoring/game_tally.h"

namespace zandrel::sim {

// One JSON object per line: the deal, each play, the end of each game.
class TraceWriter {
  public:
    explicit TraceWriter(std::ostream& out) : out_(out) {}

    void Deal(int game, std::uint64_t seed, const Board& board);
    void Play(int game, const std::vector<CardId>& marked, int code, bool valid,
              const GameTally& tally, const Board& board);
    void End(int game, bool won, const GameTally& tally, const Board& board);

  private:
    void Grid(const Board& board);

    std::ostream& out_;
};

}  // namespace zandrel::sim

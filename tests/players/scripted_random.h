#pragma once

#include <deque>

#include "common/random_source.h"

namespace zandrel::testing {

// Hands out the draws a test asks for, and counts the reseeds.
class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(std::deque<double> draws) : draws_(std::move(draws)) {}
    void Randomize() override { ++reseeds; }
    double Rnd() override {
        const double next = draws_.front();
        if (draws_.size() > 1) {
            draws_.pop_front();
        }
        return next;
    }
    int reseeds = 0;

  private:
    std::deque<double> draws_;
};

// The draw that makes the cipher pick this seed (1..255).
inline double DrawForSeed(int seed) {
    return (seed - 1) / 10000.0;
}

}  // namespace zandrel::testing

#pragma once

#include <cstdint>
#include <random>

namespace zandrel {

// Where the deal and the animations get their chance from. The program seeds it
// from the clock before every shuffle; tests and the simulator fix the seed so a
// deal can be replayed.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Called where the game reseeds before shuffling.
    virtual void Randomize() = 0;
    // Uniform in [0, 1).
    virtual double Rnd() = 0;
};

class SeededRandom : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    void Randomize() override {}
    double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

  protected:
    std::mt19937_64 engine_;
};

// Reseeds from the high-resolution clock, so two deals in the same second differ.
class ClockRandom : public SeededRandom {
  public:
    ClockRandom();
    void Randomize() override;
};

}  // namespace zandrel

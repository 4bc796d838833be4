#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "common/random_source.h"

namespace zandrel {

// Every deal has a number: the seed of its shuffle. The shuffle draws its chance
// from a generator of our own, worked in whole numbers, so one number lays the
// same cards on every machine, in every build and after every restart, and a
// deal can be replayed, shared and analysed by its number alone.
using DealNumber = std::uint32_t;

inline constexpr DealNumber kFirstDealNumber = 1;
inline constexpr DealNumber kLastDealNumber = 999'999'999;

// The chance a numbered deal shuffles with. Reseeding does nothing: the number
// alone decides the cards.
class DealNumberRandom : public RandomSource {
  public:
    explicit DealNumberRandom(DealNumber number) : state_(number) {}
    void Randomize() override {}
    double Rnd() override;

  private:
    std::uint64_t state_;
};

// A fresh number for a new deal, from the program's own chance.
DealNumber DrawDealNumber(RandomSource& random);

// The number a player typed: digits only, blanks around them allowed, within
// kFirstDealNumber..kLastDealNumber.
std::optional<DealNumber> ParseDealNumber(std::string_view text);

}  // namespace zandrel

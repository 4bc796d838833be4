/*
 * Seeds the inherited generator from the clock's tick count, once at construction and again at
 * each Randomize call.
 */
#include "common/random_source.h"

#include <chrono>

namespace zandrel {

namespace {
std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

ClockRandom::ClockRandom() : SeededRandom(ClockSeed()) {}

void ClockRandom::Randomize() {
    engine_.seed(ClockSeed());
}

}  // namespace zandrel

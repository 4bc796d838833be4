/*
 * Checks that RoundHalfEven goes to the nearest whole number and sends exact halves to the even
 * one, on both sides of zero.
 */
#include "common/rounding.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // The halves are exact in binary, so they are true ties.
    const std::pair<double, long long> cases[] = {{0.5, 0},   {1.5, 2},  {2.5, 2},  {3.5, 4},
                                                  {-2.5, -2}, {2.4, 2},  {2.6, 3},  {15.5, 16},
                                                  {14.5, 14}, {-0.4, 0}, {-3.5, -4}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(RoundHalfEven(value), expected) << value;
    }
}

}  // namespace
}  // namespace zandrel

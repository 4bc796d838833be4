#include "rules/refusal_reason.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/play_state.h"

namespace zandrel {
namespace {

// Every result the judge or the touch rule can leave: a refusal has its few
// words, anything accepted has none.
TEST(RefusalReason, EachRefusalHasItsWordsAndNothingElseHasAny) {
    const struct {
        std::int16_t result;
        const char* reason;
    } cases[] = {
        {PlayResult::kNotAHand, "Not a poker hand"},
        {PlayResult::kNotTouching, "The cards do not touch"},
        {PlayResult::kJokerInLargeSet, "A joker plays alone or with one other card"},
        {PlayResult::kSingleJoker, nullptr},
        {PlayResult::kJokerWithCard, nullptr},
        {PlayResult::kOnePair, nullptr},
        {PlayResult::kFullHouse, nullptr},
        {PlayResult::kRoyalFlush, nullptr},
        {PlayResult::kNone, nullptr},
    };
    for (const auto& c : cases) {
        const char* reason = RefusalReason(c.result);
        if (c.reason == nullptr) {
            EXPECT_EQ(reason, nullptr) << c.result;
        } else {
            ASSERT_NE(reason, nullptr) << c.result;
            EXPECT_EQ(std::string(reason), c.reason);
        }
    }
}

}  // namespace
}  // namespace zandrel

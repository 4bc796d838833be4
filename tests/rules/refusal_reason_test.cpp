#include "rules/refusal_reason.h"

#include <gtest/gtest.h>

#include <string>

namespace zandrel {
namespace {

// Every result the judge or the touch rule can leave: a refusal has its few
// words, anything accepted is no refusal at all.
TEST(RefusalReason, EachRefusalHasItsWordsAndNothingElseIsARefusal) {
    const struct {
        PlayResult result;
        const char* reason;
    } cases[] = {
        {PlayResult::NotAHand, "Not a poker hand"},
        {PlayResult::NotTouching, "The cards do not touch"},
        {PlayResult::JokerInLargeSet, "A joker plays alone or with one other card"},
        {PlayResult::SingleJoker, nullptr},
        {PlayResult::JokerWithCard, nullptr},
        {PlayResult::OnePair, nullptr},
        {PlayResult::FullHouse, nullptr},
        {PlayResult::RoyalFlush, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<Refusal> refusal = RefusalOf(c.result);
        if (c.reason == nullptr) {
            EXPECT_FALSE(refusal) << ResultCode(c.result);
        } else {
            ASSERT_TRUE(refusal) << ResultCode(c.result);
            EXPECT_EQ(std::string(RefusalReason(*refusal)), c.reason);
        }
    }
}

}  // namespace
}  // namespace zandrel

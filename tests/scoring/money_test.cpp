/*
 * Checks how an amount of money is written out, first with the comma between groups of three
 * digits, then with other separators set through SetMoneyGroupSeparator.
 */
#include "common/money.h"

#include <gtest/gtest.h>

#include <climits>

namespace zandrel {
namespace {

class FormatMoneyTest : public ::testing::TestWithParam<std::pair<long long, const char*>> {};

TEST_P(FormatMoneyTest, DollarSignAndThousandsCommas) {
    EXPECT_EQ(FormatMoney(GetParam().first), GetParam().second);
}

// LLONG_MIN is the hard one: its positive counterpart does not fit in a long long, so simply
// negating it would overflow.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatMoneyTest,
    ::testing::Values(std::make_pair(0LL, "$0"), std::make_pair(50LL, "$50"),
                      std::make_pair(999LL, "$999"), std::make_pair(1000LL, "$1,000"),
                      std::make_pair(1250LL, "$1,250"), std::make_pair(32767LL, "$32,767"),
                      std::make_pair(1000000LL, "$1,000,000"), std::make_pair(-1000LL, "-$1,000"),
                      std::make_pair(-5LL, "-$5"),
                      std::make_pair(LLONG_MIN, "-$9,223,372,036,854,775,808")));

TEST(FormatMoneyTest, GroupsAsThePlayersLanguageDoesAndKeepsTheDollarSign) {
    SetMoneyGroupSeparator(".");
    EXPECT_EQ(FormatMoney(-1234567), "-$1.234.567");
    // In UTF-8 this separator takes two bytes, so it has to be handled as a string.
    SetMoneyGroupSeparator("\u00A0");
    EXPECT_EQ(FormatMoney(1000), "$1\u00A0000");
    // The separator stays set between calls, so the comma is put back for tests that run later.
    SetMoneyGroupSeparator(",");
    EXPECT_EQ(FormatMoney(1000), "$1,000");
}

}  // namespace
}  // namespace zandrel

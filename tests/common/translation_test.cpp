/*
 * Checks the two steps of making a text: Translate() finds the wording and fills in a count, and
 * WithArguments() puts values in numbered places. Without an installed translator the English
 * source comes back.
 */
#include "common/translation.h"

#include <gtest/gtest.h>

#include <string>

namespace zandrel {
namespace {

struct ArgumentCase {
    const char* pattern;
    std::string expected;
};

class WithArgumentsTest : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(WithArgumentsTest, FillsEachNumberedPlaceOnce) {
    // The second value holds "$1", which a regular expression replacement would read as a group,
    // so it must come out unchanged. A number without a value, such as %3, stays as written.
    EXPECT_EQ(WithArguments(GetParam().pattern, {"Ann", "$1,000"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Patterns, WithArgumentsTest,
                         ::testing::Values(ArgumentCase{"%1 has %2", "Ann has $1,000"},
                                           ArgumentCase{"%2 gehören %1", "$1,000 gehören Ann"},
                                           ArgumentCase{"%1%1", "AnnAnn"},
                                           ArgumentCase{"100% sure, %3 unknown",
                                                        "100% sure, %3 unknown"},
                                           ArgumentCase{"ends in %", "ends in %"}));

TEST(TranslateTest, StaysEnglishUntilATranslatorIsInstalledAndCountsFillPercentN) {
    EXPECT_EQ(Translate("zandrel::Test", "Deal"), "Deal");
    // The count 3 replaces both %n; a bare percent sign, as below, is kept.
    EXPECT_EQ(Translate("zandrel::Test", "%n cards left, %n of 56", nullptr, 3),
              "3 cards left, 3 of 56");
    EXPECT_EQ(Translate("zandrel::Test", "100% done"), "100% done");
}

TEST(TranslateTest, PassesContextAndCountToTheInstalledTranslator) {
    InstallTextTranslator([](const char* context, const char* source, const char*, int count) {
        return std::string(context) + "|" + source + "|" + std::to_string(count);
    });
    EXPECT_EQ(Translate("zandrel::Test", "Deal", nullptr, 4), "zandrel::Test|Deal|4");
    // The translator is shared by the whole program, so it must be taken out again or later tests
    // would get its texts.
    InstallTextTranslator(nullptr);
    EXPECT_EQ(Translate("zandrel::Test", "Deal"), "Deal");
}

}  // namespace
}  // namespace zandrel

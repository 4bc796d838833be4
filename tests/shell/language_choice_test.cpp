/*
 * Takes invented environments through both steps of the choice: DesktopLanguages turns the
 * variables into a list of wishes, and ChooseLanguage picks from the shipped languages. The table
 * fixes the precedence: LC_ALL beats LC_MESSAGES, which beats LANG, and the list in LANGUAGE goes
 * before LANG unless the locale is C or POSIX.
 */
#include "shell/language_choice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace zandrel {
namespace {

// A bare code serves its regional variants too: de_AT.UTF-8@euro has no entry of its own and takes
// "de". The pseudo-language is listed with its region and is found by that full name.
const std::vector<std::string> kShipped = {"de", "en_XA", "es", "fr", "it"};

struct LanguageCase {
    const char* desktop;
    std::map<std::string, std::string> environment;
    // An empty string stands for English, which has no entry in kShipped. Both en_US and the
    // unshipped pt_BR end there.
    std::string expected;
};

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, FollowsTheDesktopAndFallsBackToEnglish) {
    const LanguageCase& c = GetParam();
    // The returned pointer points into the case's map, which outlives the call.
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(ChooseLanguage(DesktopLanguages(lookup), kShipped), c.expected) << c.desktop;
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, LanguageChoiceTest,
    ::testing::Values(
        LanguageCase{"nothing set", {}, ""},
        LanguageCase{"German desktop", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LanguageCase{"Austrian German takes German", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        LanguageCase{"LC_MESSAGES over LANG",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}},
                     "fr"},
        LanguageCase{
            "LC_ALL over both",
            {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "it_IT.UTF-8"}},
            "it"},
        LanguageCase{
            "LANGUAGE's list first", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:de"}}, "es"},
        LanguageCase{"LANGUAGE skips what is not shipped",
                     {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "pt_BR:pt:it"}},
                     "it"},
        LanguageCase{"LANGUAGE asks for English first",
                     {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en_GB:de"}},
                     ""},
        LanguageCase{
            "LANGUAGE does not count on a C locale", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, ""},
        LanguageCase{"nor on POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "fr"}}, ""},
        LanguageCase{"a language not shipped", {{"LANG", "pt_BR.UTF-8"}}, ""},
        LanguageCase{"English", {{"LANG", "en_US.UTF-8"}}, ""},
        LanguageCase{"the developers' pseudo-language", {{"LANG", "en_XA"}}, "en_XA"}));

}  // namespace
}  // namespace zandrel

/*
 * Covers the question that offers an update check once the program's file date is too far from
 * today, along with the pieces that question and the updater rely on. Day counting and digit
 * grouping are checked first in tables, since the question's text is built on both. The later
 * tests turn to the updater's single argument and the addresses in it, first with a made-up site
 * and then with the one built into the program.
 */
#include "shell/staleness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "shell/update_site.h"
#include "support/civil_dates.h"

namespace zandrel {
namespace {

const ProgramIdentity kProgram{"Zandrel", "2.0.7"};

struct DaysCase {
    CivilDate from;
    CivilDate to;
    int days;
};

void PrintTo(const DaysCase& c, std::ostream* out) {
    *out << c.from.year << "-" << c.from.month << "-" << c.from.day << " to " << c.to.year << "-"
         << c.to.month << "-" << c.to.day;
}

class DaysBetweenTable : public ::testing::TestWithParam<DaysCase> {};

// The count has no sign: swapping the dates must give the same number, which is why one expected
// value serves both calls.
TEST_P(DaysBetweenTable, CountsCalendarDaysEitherWay) {
    const DaysCase& c = GetParam();
    EXPECT_EQ(DaysBetween(c.from, c.to), c.days);
    EXPECT_EQ(DaysBetween(c.to, c.from), c.days);
}

// The February rows differ only by the leap day: 28 February to 1 March is 2 days in 2024 and 1 in
// 2023. The last row spans 24 years, 24 * 365 = 8760, plus 6 leap days from 2000 to 2020, giving
// 8766.
INSTANTIATE_TEST_SUITE_P(Table, DaysBetweenTable,
                         ::testing::Values(DaysCase{{2024, 5, 1}, {2024, 5, 1}, 0},
                                           DaysCase{{2024, 2, 28}, {2024, 3, 1}, 2},
                                           DaysCase{{2023, 2, 28}, {2023, 3, 1}, 1},
                                           DaysCase{{2023, 12, 31}, {2024, 1, 1}, 1},
                                           DaysCase{{2000, 1, 1}, {2024, 1, 1}, 8766}));

struct ThousandsCase {
    long long n;
    const char* separator;
    const char* text;
};

void PrintTo(const ThousandsCase& c, std::ostream* out) {
    *out << c.n << " with '" << c.separator << "'";
}

class ThousandsTable : public ::testing::TestWithParam<ThousandsCase> {};

TEST_P(ThousandsTable, GroupsDigitsInThrees) {
    const ThousandsCase& c = GetParam();
    EXPECT_EQ(FormatThousands(c.n, c.separator), c.text);
}

// Zero gives an empty text, and a separator appears only from four digits on. The last value is
// the smallest long long, written as a subtraction because its digits alone do not fit the type;
// it has no positive counterpart, so grouping cannot start by negating it.
INSTANTIATE_TEST_SUITE_P(
    Table, ThousandsTable,
    ::testing::Values(
        ThousandsCase{0, ",", ""}, ThousandsCase{7, ",", "7"}, ThousandsCase{181, ",", "181"},
        ThousandsCase{999, ",", "999"}, ThousandsCase{1000, ",", "1,000"},
        ThousandsCase{12345, ",", "12,345"}, ThousandsCase{1234567, ".", "1.234.567"},
        ThousandsCase{4321, "\u202f", "4\u202f321"}, ThousandsCase{-1500, ",", "-1,500"},
        ThousandsCase{-9223372036854775807LL - 1, ",", "-9,223,372,036,854,775,808"}));

// Keeps the file date fixed and moves today, so a negative daysOld puts today before the file
// date, as with a clock set back. The short date is ready-made text that the question repeats as
// it stands.
StalenessFacts Facts(int daysOld, const std::string& separator = ",") {
    StalenessFacts facts;
    facts.programFileDate = {2021, 3, 9};
    facts.today = testing::DaysAfter(facts.programFileDate, daysOld);
    facts.shortDate = "3/9/21";
    facts.thousandsSeparator = separator;
    return facts;
}

// 180 is the last day count without a question, and the distance counts the same in both
// directions. Together with the next test this pins the limit between 180 and 181.
TEST(StalenessQuestion, NotAskedUpTo180DaysEitherSide) {
    for (int days : {0, 1, 179, 180, -180}) {
        EXPECT_FALSE(StalenessQuestion(kProgram, Facts(days))) << days;
    }
}

TEST(StalenessQuestion, AskedFrom181DaysEitherSide) {
    for (int days : {181, 182, 5000, -181}) {
        EXPECT_TRUE(StalenessQuestion(kProgram, Facts(days))) << days;
    }
}

TEST(StalenessQuestion, NamesTheVersionDateAndFormattedDayCount) {
    const auto question = StalenessQuestion(kProgram, Facts(1234));
    // Has to stop the test here, since the lines below dereference the optional.
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text,
              "NOTE: Zandrel version 2.0.7 was compiled on 3/9/21 and, therefore, is 1,234 days "
              "old.\r\rWould you like to check for a more recent version now?");
    EXPECT_EQ(question->title, "Version Check");
    EXPECT_EQ(question->icon, MessageIcon::Question);
    EXPECT_EQ(question->buttons, MessageButtons::YesNo);
}

TEST(StalenessQuestion, DayCountUsesTheLocaleSeparator) {
    const auto question = StalenessQuestion(kProgram, Facts(1234, "."));
    ASSERT_TRUE(question);
    EXPECT_NE(question->text.find(" is 1.234 days old."), std::string::npos);
}

struct VersionCase {
    const char* version;
    const char* infoAddress;
};

void PrintTo(const VersionCase& c, std::ostream* out) {
    *out << c.version;
}

class UpdaterParameterTable : public ::testing::TestWithParam<VersionCase> {};

// The updater splits its one argument at " | " into exactly four fields.
std::vector<std::string> Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Moves past the three characters of " | " each time: in "a | b" the bar is found at 1, "a" is
    // taken, and the search goes on at 4.
    for (std::size_t bar; (bar = text.find(" | ", start)) != std::string::npos; start = bar + 3) {
        fields.push_back(text.substr(start, bar - start));
    }
    // The rest after the last separator is a field too, even when empty, so three separators give
    // four fields.
    fields.push_back(text.substr(start));
    return fields;
}

TEST_P(UpdaterParameterTable, FourFieldsCodeAddressVersionProduct) {
    const VersionCase& c = GetParam();
    const UpdateSite site{"000111222333", "https://dl.example.net/games/zandrel/",
                          "https://dl.example.net/games/zandrel/history.htm"};
    const auto fields = Fields(UpdaterParameterText(site, {"Zandrel", c.version}));
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0], "000111222333");
    EXPECT_EQ(fields[1], c.infoAddress);
    EXPECT_EQ(fields[2], c.version);
    EXPECT_EQ(fields[3], "Zandrel");
}

// The page is named by the whole number before the first dot, not by its first digit: 10.2.0 leads
// to v10.rtf.
INSTANTIATE_TEST_SUITE_P(
    Table, UpdaterParameterTable,
    ::testing::Values(VersionCase{"1.0.0", "https://dl.example.net/games/zandrel/update/v1.rtf"},
                      VersionCase{"3.12.9", "https://dl.example.net/games/zandrel/update/v3.rtf"},
                      VersionCase{"10.2.0",
                                  "https://dl.example.net/games/zandrel/update/v10.rtf"}));

TEST(BuiltInUpdateSite, TwelveDigitCodeAndAddressesEndingAsTheUpdaterExpects) {
    const UpdateSite site = BuiltInUpdateSite();
    // The length is checked apart from the digits because the search below also finds nothing
    // wrong with an empty code.
    ASSERT_EQ(site.code.size(), 12u);
    EXPECT_EQ(site.code.find_first_not_of("0123456789"), std::string::npos);
    // The page's path is joined straight onto the folder, as in .../zandrel/ + update/v1.rtf, so
    // the slash must already be there.
    EXPECT_EQ(site.infoFolder.back(), '/');
    EXPECT_TRUE(site.infoFolder.starts_with("https://") || site.infoFolder.starts_with("http://"));
    // Empty unless the build names a page on the maker's site: then the one installed
    // with the help is opened.
    EXPECT_TRUE(site.historyPage.empty() || site.historyPage.ends_with("history.htm"));
    EXPECT_TRUE(ReleaseHistoryAddress(site, "/usr/share/zandrel/", "").ends_with("history.htm"));
    EXPECT_TRUE(UpdateInfoAddress(site, "4.1.0").ends_with("update/v4.rtf"));
}

}  // namespace
}  // namespace zandrel

/*
 * Checks how program arguments become a request: an exit status, text for the two standard
 * streams, and the number of a first deal. A table of argument lists goes through ReadCommandLine
 * with no window made. The last test starts where the parsing ends, giving a deal number straight
 * to a MainWindow and looking for it on the board.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "app/main_window_fixture.h"

namespace zandrel::testing::command_line {
namespace {

struct LineCase {
    const char* name;
    QStringList arguments;
    // Empty when there is nothing to answer or the deal is valid, 0 when help or the version is
    // asked for, 2 when the line is refused.
    std::optional<int> exitStatus;
    // A piece of what goes to standard output, or to standard error.
    const char* output;
    const char* error;
    std::optional<DealNumber> firstDeal;
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, AnswersAsDesktopProgramsDo) {
    const LineCase& line = GetParam();
    QStringList arguments{"zandrel"};
    arguments += line.arguments;
    const CommandLineRequest request = ReadCommandLine(arguments);
    EXPECT_EQ(request.exitStatus, line.exitStatus);
    EXPECT_TRUE(request.standardOutput.contains(QString::fromUtf8(line.output)))
        << request.standardOutput.toStdString();
    EXPECT_TRUE(request.standardError.contains(QString::fromUtf8(line.error)))
        << request.standardError.toStdString();
    // Any string contains the empty one, so a row with an empty error would pass the check above
    // whatever was written; this line makes it demand silence.
    EXPECT_EQ(request.standardError.isEmpty(), std::string_view(line.error).empty());
    EXPECT_EQ(request.firstDeal, line.firstDeal);
}

// The upper limit lies between 999999999, which becomes the first deal, and 1000000000, which is
// refused with status 2, as 0 is. Each row's name becomes part of its test's name, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    ::testing::Values(
        LineCase{"Nothing", {}, std::nullopt, "", "", std::nullopt},
        LineCase{"Help", {"--help"}, 0, "--deal <N>", "", std::nullopt},
        LineCase{"ShortHelp", {"-h"}, 0, "--version", "", std::nullopt},
        LineCase{"HelpWinsOverADeal", {"--deal", "5", "--help"}, 0, "--help", "", std::nullopt},
        LineCase{"Version", {"--version"}, 0, "Zandrel ", "", std::nullopt},
        LineCase{"Deal", {"--deal", "42"}, std::nullopt, "", "", 42},
        LineCase{"DealWithEquals", {"--deal=999999999"}, std::nullopt, "", "", 999999999},
        LineCase{"DealZero", {"--deal", "0"}, 2, "", "'0' is no deal number", std::nullopt},
        LineCase{"DealTooLarge", {"--deal", "1000000000"}, 2, "", "no deal number", std::nullopt},
        LineCase{"DealNotANumber", {"--deal", "seven"}, 2, "", "'seven'", std::nullopt},
        LineCase{"DealWithoutNumber", {"--deal"}, 2, "", "deal", std::nullopt},
        LineCase{
            "UnknownOption", {"--fullscreen"}, 2, "", "Unknown option 'fullscreen'", std::nullopt},
        LineCase{"UnknownShortOption", {"-x"}, 2, "", "Unknown option 'x'", std::nullopt},
        LineCase{"StrayArgument", {"game.sav"}, 2, "", "'game.sav'", std::nullopt}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(CommandLineTest, ARefusalSaysHowToGetHelp) {
    const CommandLineRequest request = ReadCommandLine({"/usr/bin/zandrel", "--bogus"});
    // The hint repeats the first argument as given, path and all.
    EXPECT_TRUE(request.standardError.contains("Try '/usr/bin/zandrel --help'"));
}

class FirstDealTest : public MainWindowTest {};

// The deal the command line chose is the player's first game, paid as any.
TEST_F(FirstDealTest, ChosenPlayersFirstGameIsTheDealNamed) {
    // The window must be replaced before LoadWithSound, since the first game is dealt inside that
    // call.
    window = std::make_unique<MainWindow>(MainWindowServices{
        effects, random, folder.path() + "/", folder.path() + "/", [this] { ++programEnds; },
        desktop, folder.path() + "/zandrel", DealNumber{31337}});
    LoadWithSound(false);
    EXPECT_EQ(window->board().dealNumber, 31337u);
    EXPECT_EQ(window->player().gblGamesPlayed, 1);
}

}  // namespace
}  // namespace zandrel::testing::command_line

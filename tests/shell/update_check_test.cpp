/*
 * Runs the update check against a temporary program folder, with recorders standing in for the
 * message boxes and the desktop. The path under test goes from finding the updater, through a
 * trial write into the folder, to starting the updater; where no updater can be started, the
 * release history is opened and a question or an error follows. Each test sets the folder, the
 * desktop's replies and the queued answers before the check runs, then reads back what was
 * recorded. Further tests cover the address of the history page by language, the encoding of file
 * addresses, and the staleness prompt that can lead into the same check.
 */
#include "shell/update_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "players/temp_folder.h"
#include "support/civil_dates.h"
#include "support/recording_desktop.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::RecordingDesktop;
using testing::RecordingEffects;
using testing::TempFolder;

const UpdateSite kSite{"123456789012", "https://games.example.org/zandrel/",
                       "https://games.example.org/zandrel/history.htm"};
// The leading 1 is what picks update/v1.rtf in the updater's argument further down.
const ProgramIdentity kUpdatingProgram{"Zandrel", "1.4.2"};

// Compared in full, so the two spaces at the end of the text count.
const std::string kAdministratorText =
    "ERROR: Although some updates may exist, you must be logged in as an 'Administrator' of this "
    "system to make any updates.  Please log in as a system 'Administrator' and try again.  ";

// The greeting is the one part that varies: a check asked for directly and one reached through the
// staleness prompt open with different words. The rest has to match to the letter, \r breaks
// included.
std::string VersionCheckText(const std::string& greeting) {
    return greeting +
           "Zandrel version 1.4.2\r\rYour web browser should be pointing to information showing "
           "the most recent updates.  If there is a later version of the program with updates or "
           "new features that you would like, you are encouraged to download and install that "
           "version before continuing.\r\rSelect 'Yes' if you are satisfied with the version you "
           "have and wish to continue now.  Select 'No' if you do not have the latest version and "
           "wish to download and install the latest version before your continue.";
}

// Ends with the address that could not be opened, here kSite's history page, so the two constants
// must change together.
const std::string kBrowserErrorText =
    "An error occured trying to launch your web browser.  This problem is likely because your "
    "system does not have a default web browser set up, or you are not connected to the "
    "Internet.  It is recommended you try to correct the problem and then try again.  Otherwise, "
    "you will need to manually launch your browser and/or connect to the Internet and then go to "
    "https://games.example.org/zandrel/history.htm";

// Writable and ReadOnly hold an updater; NoUpdater is a packaged install's folder.
enum class Folder { Writable, ReadOnly, Missing, PlainFile, NoUpdater };

struct CheckCase {
    const char* name;
    Folder folder;
    // What the recording desktop reports when asked to start a program; the attempt is recorded
    // either way. The next field does the same for opening a page.
    bool updaterStarts;
    bool browserStarts;
    // Queued for the first message, whichever that is. It decides the outcome only where the
    // version question is shown: Yes goes on and No ends the program.
    MessageAnswer answer;
    AfterUpdateCheck expected;
    std::vector<std::string> titles;  // every message, in order
    // Counts attempts, not successes: BrowserThenYes expects 1 although its updater does not
    // start. The page count works likewise, as NeitherStarts shows.
    int starts;                       // updater starts tried
    int pages;                        // pages opened
};

void PrintTo(const CheckCase& c, std::ostream* out) {
    *out << c.name;
}

class UpdateCheckOutcome : public ::testing::TestWithParam<CheckCase> {
  protected:
    // The program folder as the case wants it, ending with '/'.
    std::string ProgramFolder(Folder folder) {
        switch (folder) {
            case Folder::Writable:
                testing::WriteBytes(temp / "s-update", "the updater");
                return temp.slashed();
            case Folder::ReadOnly:
                testing::WriteBytes(temp / "s-update", "the updater");
                // The updater has to be written before this, as no file can be added afterwards.
                // Read and execute stay on so that s-update can still be found; only creating the
                // trial file fails.
                fs::permissions(temp.path(), fs::perms::owner_read | fs::perms::owner_exec);
                return temp.slashed();
            case Folder::Missing:
                // Only the path is formed and nothing is created, so the check meets a folder that
                // does not exist.
                return (temp / "gone").string() + "/";
            case Folder::PlainFile:
                testing::WriteBytes(temp / "program", "not a folder");
                // The added slash makes the path look like a folder, but nothing can be found or
                // created below a plain file.
                return (temp / "program").string() + "/";
            case Folder::NoUpdater:
                return temp.slashed();
        }
        // Each enumerator returns inside the switch, so this serves only a value outside the enum.
        return {};
    }

    // Gives the owner's rights back after the ReadOnly case, or the files in the folder could not
    // be removed. GoogleTest runs this before the fixture's members are destroyed, and also after
    // a skipped test.
    void TearDown() override { fs::permissions(temp.path(), fs::perms::owner_all); }

    TempFolder temp;
    RecordingEffects effects;
    RecordingDesktop desktop;
};

TEST_P(UpdateCheckOutcome, ShowsItsMessagesAndSaysWhetherTheProgramEnds) {
    const CheckCase& c = GetParam();
    const std::string folder = ProgramFolder(c.folder);
    // For root, access() reports the folder writable in spite of its mode, so the trial write
    // would succeed and the expected error would not come. The folder must be prepared first,
    // because this asks about its real state.
    if (c.folder == Folder::ReadOnly && access(temp.path().c_str(), W_OK) == 0) {
        GTEST_SKIP() << "this account writes into read-only folders (root)";
    }
    // The replies and the answer have to be in place before CheckForUpdates(), which runs through
    // its whole course in one call.
    desktop.programsStart = c.updaterStarts;
    desktop.pagesOpen = c.browserStarts;
    effects.AnswerNext(c.answer);

    UpdateCheck check(kSite, kUpdatingProgram, folder, effects, desktop);
    EXPECT_EQ(check.CheckForUpdates(), c.expected);

    std::vector<std::string> titles;
    for (const MessageRequest& message : effects.Messages()) {
        titles.push_back(message.title);
    }
    EXPECT_EQ(titles, c.titles);
    // Messages are among the recorded calls, so equal counts mean no other effect was asked for.
    EXPECT_EQ(effects.calls().size(), c.titles.size()) << "nothing but messages";
    EXPECT_EQ(static_cast<int>(desktop.starts().size()), c.starts);
    EXPECT_EQ(static_cast<int>(desktop.pages().size()), c.pages);
    // The trial file must be gone after each outcome, including those where it could not be
    // created.
    EXPECT_FALSE(fs::exists(fs::path(folder) / "su-test.tmp"));
}

// The rows follow the check as it gets further. A read-only folder that holds an updater stops at
// the administrator error, with no start and no page. A folder without an updater, whether
// missing, a plain file or a packaged install, skips the start and goes to the page. A started
// updater ends the program without a message. If the start fails the page is tried, and if that
// fails too the program goes on after the error.
INSTANTIATE_TEST_SUITE_P(Table, UpdateCheckOutcome,
                         ::testing::Values(CheckCase{"ReadOnlyFolder",
                                                     Folder::ReadOnly,
                                                     true,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Administrator Privileges Error"},
                                                     0,
                                                     0},
                                           CheckCase{"MissingFolder",
                                                     Folder::Missing,
                                                     true,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Version Check"},
                                                     0,
                                                     1},
                                           CheckCase{"FolderIsAFile",
                                                     Folder::PlainFile,
                                                     true,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Version Check"},
                                                     0,
                                                     1},
                                           CheckCase{"PackagedInstall",
                                                     Folder::NoUpdater,
                                                     true,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Version Check"},
                                                     0,
                                                     1},
                                           CheckCase{"UpdaterStarts",
                                                     Folder::Writable,
                                                     true,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::EndProgram,
                                                     {},
                                                     1,
                                                     0},
                                           CheckCase{"BrowserThenYes",
                                                     Folder::Writable,
                                                     false,
                                                     true,
                                                     MessageAnswer::Yes,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Version Check"},
                                                     1,
                                                     1},
                                           CheckCase{"BrowserThenNo",
                                                     Folder::Writable,
                                                     false,
                                                     true,
                                                     MessageAnswer::No,
                                                     AfterUpdateCheck::EndProgram,
                                                     {"Version Check"},
                                                     1,
                                                     1},
                                           CheckCase{"NeitherStarts",
                                                     Folder::Writable,
                                                     false,
                                                     false,
                                                     MessageAnswer::Ok,
                                                     AfterUpdateCheck::GoOn,
                                                     {"Error Launching Browser"},
                                                     1,
                                                     1}),
                         [](const auto& info) { return std::string(info.param.name); });

class UpdateCheckTest : public ::testing::Test {
  protected:
    // Puts an updater in place for each test, so the check gets as far as the trial write. Tests
    // of a packaged install have to remove it again.
    UpdateCheckTest() { testing::WriteBytes(temp / "s-update", "the updater"); }

    // Builds a new check on each call, while the folder and the recorders belong to the fixture,
    // so the results can be read after the temporary is gone. It passes no language; tests that
    // need one, or another site or folder, construct their own.
    UpdateCheck Check() {
        return UpdateCheck(kSite, kUpdatingProgram, temp.slashed(), effects, desktop);
    }

    TempFolder temp;
    RecordingEffects effects;
    RecordingDesktop desktop;
};

TEST_F(UpdateCheckTest, AdministratorMessageIsCriticalWithOnlyAnOkButton) {
    // A folder in the write test's way fails it even for an account that writes anywhere.
    fs::create_directory(temp / "su-test.tmp");
    Check().CheckForUpdates();
    // Stops the test if there is no message, since the next line indexes the list.
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest message = effects.Messages()[0];
    EXPECT_EQ(message.text, kAdministratorText);
    EXPECT_EQ(message.icon, MessageIcon::Critical);
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
}

// The whole parameter text has to arrive as one argument, although it contains spaces. ElementsAre
// with a single string fails if the text is split into several.
TEST_F(UpdateCheckTest, UpdaterIsStartedFromTheProgramFolderWithOneArgument) {
    desktop.programsStart = true;
    Check().CheckForUpdates();
    ASSERT_EQ(desktop.starts().size(), 1u);
    const RecordingDesktop::Start& start = desktop.starts()[0];
    EXPECT_EQ(start.program, temp.slashed() + "s-update");
    EXPECT_THAT(start.arguments,
                ElementsAre("123456789012 | https://games.example.org/zandrel/update/v1.rtf | "
                            "1.4.2 | Zandrel"));
    EXPECT_EQ(start.workingFolder, temp.slashed());
}

// A plain file left under the trial name is no obstacle, unlike the folder in the administrator
// test: the check carries on to the updater and removes the file.
TEST_F(UpdateCheckTest, WriteTestLeavesNoFileBehindAndIgnoresAStaleOne) {
    testing::WriteBytes(temp / "su-test.tmp", "left by an earlier run");
    desktop.programsStart = true;
    EXPECT_EQ(Check().CheckForUpdates(), AfterUpdateCheck::EndProgram);
    EXPECT_FALSE(fs::exists(temp / "su-test.tmp"));
}

// The desktop would start a program if asked, so the empty list shows that the check itself holds
// back when the folder is not an absolute path.
TEST_F(UpdateCheckTest, RelativeProgramFolderStartsNothing) {
    desktop.programsStart = true;
    UpdateCheck check(kSite, kUpdatingProgram, "bin/", effects, desktop);
    EXPECT_EQ(check.CheckForUpdates(), AfterUpdateCheck::GoOn);
    EXPECT_THAT(desktop.starts(), IsEmpty());
}

TEST_F(UpdateCheckTest, APackagedInstallOpensTheReleaseHistoryInstalledWithTheHelp) {
    // Undoes the fixture's constructor, turning the folder into a packaged install.
    fs::remove(temp / "s-update");
    desktop.pagesOpen = true;
    // With no history page in the site, the check falls back to the page below the program folder.
    const UpdateSite noSite{"123456789012", "", ""};
    UpdateCheck check(noSite, kUpdatingProgram, temp.slashed(), effects, desktop);
    EXPECT_EQ(check.CheckForUpdates(), AfterUpdateCheck::GoOn);
    EXPECT_THAT(desktop.starts(), IsEmpty());
    // No help page was written here, so the address of the untranslated page is formed without the
    // file being there. The comparison joins the folder on unencoded, which holds as long as the
    // temporary path has only plain characters.
    EXPECT_THAT(desktop.pages(), ElementsAre("file://" + temp.slashed() + "help/history.htm"));
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Version Check");
    EXPECT_FALSE(fs::exists(temp / "su-test.tmp"));
}

struct LanguagePageCase {
    const char* language;
    // Speaks of the German page alone, whichever language the row asks for.
    bool translatedPageInstalled;
    const char* expectedPage;  // under the program folder
};

class ReleaseHistoryLanguage : public ::testing::TestWithParam<LanguagePageCase> {};

TEST_P(ReleaseHistoryLanguage, OpensThePageOfThePlayersLanguageWhereTheHelpHasOne) {
    TempFolder temp;
    // The de folder exists in each row, even without its page, so finding the folder is not
    // enough: the page itself must be there.
    fs::create_directories(temp / "help/de");
    testing::WriteBytes(temp / "help/history.htm", "English");
    if (GetParam().translatedPageInstalled) {
        testing::WriteBytes(temp / "help/de/history.htm", "Deutsch");
    }
    const UpdateSite noSite{"123456789012", "", ""};
    EXPECT_EQ(ReleaseHistoryAddress(noSite, temp.slashed(), GetParam().language),
              "file://" + temp.slashed() + GetParam().expectedPage);
    // The maker's site serves the page itself.
    EXPECT_EQ(ReleaseHistoryAddress(kSite, temp.slashed(), GetParam().language), kSite.historyPage);
}

// Only a language whose own page is installed leaves the common page: fr falls back because just
// the German page exists. The last row would resolve to help/../help/de/history.htm, a file that
// is there, yet it must fall back too, so a language is not accepted as a path.
INSTANTIATE_TEST_SUITE_P(Table, ReleaseHistoryLanguage,
                         ::testing::Values(LanguagePageCase{"de", true, "help/de/history.htm"},
                                           LanguagePageCase{"de", false, "help/history.htm"},
                                           LanguagePageCase{"", true, "help/history.htm"},
                                           LanguagePageCase{"fr", true, "help/history.htm"},
                                           LanguagePageCase{"../help/de", true,
                                                            "help/history.htm"}));

TEST_F(UpdateCheckTest, ThePlayersLanguageOpensItsReleaseHistory) {
    fs::remove(temp / "s-update");
    fs::create_directories(temp / "help/fr");
    testing::WriteBytes(temp / "help/fr/history.htm", "Historique");
    const UpdateSite noSite{"123456789012", "", ""};
    // The language is the last, optional argument; here it has to reach the address that the check
    // opens.
    UpdateCheck check(noSite, kUpdatingProgram, temp.slashed(), effects, desktop, "fr");
    check.CheckForUpdates();
    EXPECT_THAT(desktop.pages(), ElementsAre("file://" + temp.slashed() + "help/fr/history.htm"));
    ASSERT_EQ(effects.Messages().size(), 1u);
    // pagesOpen was not set, so the page fails to open. That brings up the error, whose text must
    // name the French page and not the common one.
    EXPECT_EQ(effects.Messages()[0].title, "Error Launching Browser");
    EXPECT_THAT(effects.Messages()[0].text, ::testing::EndsWith("help/fr/history.htm"));
}

TEST(FileAddressTest, EncodesEverythingButThePlainCharactersOfAPath) {
    EXPECT_EQ(FileAddress("/usr/share/zandrel/help/history.htm"),
              "file:///usr/share/zandrel/help/history.htm");
    EXPECT_EQ(FileAddress("/home/ann/My Games/#1/z%.htm"),
              "file:///home/ann/My%20Games/%231/z%25.htm");
    // Letters outside ASCII are encoded byte by byte in upper-case hex, so the two UTF-8 bytes c3
    // a9 give %C3%A9. In the literal, \xa9 ends at the t only because t is no hex digit; a letter
    // from a to f there would be read as part of the escape.
    EXPECT_EQ(FileAddress("/opt/\xc3\xa9t\xc3\xa9/"), "file:///opt/%C3%A9t%C3%A9/");
}

// Only pagesOpen is set, so the updater's start fails first and the check moves on to the page.
// The question comes after the page because its text refers to what the browser shows.
TEST_F(UpdateCheckTest, VersionCheckQuestionAfterTheHistoryPageOpens) {
    desktop.pagesOpen = true;
    Check().CheckForUpdates();
    EXPECT_THAT(desktop.pages(), ElementsAre("https://games.example.org/zandrel/history.htm"));
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest question = effects.Messages()[0];
    EXPECT_EQ(question.text, VersionCheckText("You current have "));
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
}

// Neither reply is set, so both the updater and the browser fail, which is the one way to this
// message.
TEST_F(UpdateCheckTest, BrowserErrorNamesTheHistoryPage) {
    Check().CheckForUpdates();
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text, kBrowserErrorText);
    EXPECT_EQ(effects.Messages()[0].icon, MessageIcon::Critical);
}

// Counts forward from a fixed date, so no result depends on the day the tests run: 200 days after
// 1 January 2020 is 19 July 2020. Ages above 180 bring up the offer.
StalenessFacts FactsDaysOld(int days) {
    StalenessFacts facts;
    facts.programFileDate = {2020, 1, 1};
    facts.today = testing::DaysAfter(facts.programFileDate, days);
    facts.shortDate = "1/1/20";
    facts.thousandsSeparator = ",";
    return facts;
}

TEST_F(UpdateCheckTest, StalenessOfferNoRunsNothingElse) {
    // If the check ran in spite of the No, the updater would start and the result would be
    // EndProgram, so GoOn below also shows that it did not run.
    desktop.programsStart = true;
    effects.AnswerNext(MessageAnswer::No);
    EXPECT_EQ(Check().UpdateStalenessPrompt(FactsDaysOld(200)), AfterUpdateCheck::GoOn);
    EXPECT_EQ(effects.Messages().size(), 1u);
    EXPECT_THAT(desktop.starts(), IsEmpty());
}

TEST_F(UpdateCheckTest, StalenessOfferYesChecksAndGreetsWithCurrently) {
    desktop.pagesOpen = true;
    // Answers are used in the order they are queued: the first Yes accepts the offer, and the
    // second says the installed version will do, which gives GoOn.
    effects.AnswerNext(MessageAnswer::Yes);
    effects.AnswerNext(MessageAnswer::Yes);
    EXPECT_EQ(Check().UpdateStalenessPrompt(FactsDaysOld(200)), AfterUpdateCheck::GoOn);
    ASSERT_EQ(effects.Messages().size(), 2u);
    EXPECT_EQ(effects.Messages()[1].text, VersionCheckText("You currently have "));
    // The updater was tried and did not start, which is how the check came to the page and the
    // second message.
    EXPECT_EQ(desktop.starts().size(), 1u);
}

TEST_F(UpdateCheckTest, YoungProgramIsNotOffered) {
    desktop.programsStart = true;
    // 180 days is the last age without an offer. No answer is queued because no message may
    // appear.
    EXPECT_EQ(Check().UpdateStalenessPrompt(FactsDaysOld(180)), AfterUpdateCheck::GoOn);
    EXPECT_THAT(effects.calls(), IsEmpty());
    EXPECT_THAT(desktop.starts(), IsEmpty());
}

}  // namespace
}  // namespace zandrel

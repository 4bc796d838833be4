/*
 * Checks when the program asks whether to look for a newer version of itself, and whether a check
 * lets it go on running. Tests of the offer date a dummy program file in a temporary folder, queue
 * the user's answers, call a freshly built UpdateCommands and then read what the recording effects
 * and desktop took down. Ages and answers have to be set first, because the questions are asked
 * and answered within the call. The end callback merely counts, so a test can see that the program
 * would have closed.
 */
#include "shell/qt/update_commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QTime>
#include <filesystem>
#include <ostream>
#include <string>

#include "players/temp_folder.h"
#include "support/recording_desktop.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

namespace fs = std::filesystem;
using ::testing::IsEmpty;
using testing::RecordingDesktop;
using testing::RecordingEffects;
using testing::TempFolder;

// GoogleTest builds a new fixture for each test, so a first start used up in one test is still to
// come in the next.
class UpdateCommandsTest : public ::testing::Test {
  protected:
    UpdateCommandsTest() {
        fs::create_directories(program.path() / "data");
        testing::WriteBytes(program / "zandrel", "the program");
    }

    // Two calls in one test stand for two starts of the program: each builds a new object over the
    // same folder and recorders. The locale is fixed to US English so that expected texts do not
    // depend on the machine.
    UpdateCommands Commands(const QLocale& locale = QLocale(QLocale::English,
                                                            QLocale::UnitedStates)) {
        UpdateCommandsContext context{effects,
                                      desktop,
                                      {"Zandrel", "1.0.0"},
                                      QString::fromStdString(program.slashed()),
                                      QString::fromStdString(program.slashed() + "data/"),
                                      QString::fromStdString((program / "zandrel").string()),
                                      [this] { ++ended; }};
        context.locale = locale;
        return UpdateCommands(std::move(context));
    }

    // Dates the program file at noon, `days` ago, so no change of clocks moves its day.
    QDate AgeProgramFile(int days) {
        const QDate built = QDate::currentDate().addDays(-days);
        QFile file(QString::fromStdString((program / "zandrel").string()));
        // ReadWrite keeps the file's content, and setFileTime needs the file to be open.
        EXPECT_TRUE(file.open(QIODevice::ReadWrite));
        EXPECT_TRUE(
            file.setFileTime(QDateTime(built, QTime(12, 0)), QFileDevice::FileModificationTime));
        return built;
    }

    TempFolder program;
    RecordingEffects effects;
    RecordingDesktop desktop;
    int ended = 0;
};

// 180 days is the last age that passes without a question. True means the program may go on
// starting.
TEST_F(UpdateCommandsTest, ProgramFile180DaysOldIsNotOffered) {
    AgeProgramFile(180);
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    EXPECT_THAT(effects.calls(), IsEmpty());
}

TEST_F(UpdateCommandsTest, ProgramFile181DaysOldIsOfferedWithItsDateAndAge) {
    const QDate built = AgeProgramFile(181);
    effects.AnswerNext(MessageAnswer::No);
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    ASSERT_EQ(effects.Messages().size(), 1u);
    // The build date moves with the day the test runs, so the expected text is made with the same
    // locale that Commands() uses by default.
    const std::string shortDate = QLocale(QLocale::English, QLocale::UnitedStates)
                                      .toString(built, QLocale::ShortFormat)
                                      .toStdString();
    EXPECT_EQ(effects.Messages()[0].text,
              "NOTE: Zandrel version 1.0.0 was compiled on " + shortDate +
                  " and, therefore, is 181 days old.\r\rWould you like to check for a more recent "
                  "version now?");
    EXPECT_THAT(desktop.starts(), IsEmpty());
}

// The object is new at each call, so the record of the first start has to outlive it; otherwise
// this would show three messages.
TEST_F(UpdateCommandsTest, OfferedOnlyAtTheFirstStartOnAComputer) {
    AgeProgramFile(400);
    effects.AnswerNext(MessageAnswer::No);
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    EXPECT_EQ(effects.Messages().size(), 1u);
}

// The start at 10 days asks nothing but still counts as the first, so at 300 days the question no
// longer comes.
TEST_F(UpdateCommandsTest, YoungProgramStillUsesUpTheFirstStart) {
    AgeProgramFile(10);
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    AgeProgramFile(300);
    EXPECT_TRUE(Commands().OfferAtFirstStart());
    EXPECT_THAT(effects.calls(), IsEmpty());
}

struct LocaleCase {
    const char* name;
    QLocale::Language language;
    QLocale::Territory territory;
    const char* count;
};

void PrintTo(const LocaleCase& c, std::ostream* out) {
    *out << c.name;
}

class UpdateOfferLocale : public UpdateCommandsTest,
                          public ::testing::WithParamInterface<LocaleCase> {};

// An age of 1234 days is long enough to need a thousands separator, which is where the two locales
// differ: 1,234 against 1.234.
TEST_P(UpdateOfferLocale, DateAndDayCountAsTheLocaleWritesThem) {
    const LocaleCase& c = GetParam();
    const QLocale locale(c.language, c.territory);
    const QDate built = AgeProgramFile(1234);
    effects.AnswerNext(MessageAnswer::No);
    Commands(locale).OfferAtFirstStart();
    ASSERT_EQ(effects.Messages().size(), 1u);
    const std::string text = effects.Messages()[0].text;
    EXPECT_NE(text.find(" compiled on " +
                        locale.toString(built, QLocale::ShortFormat).toStdString() + " and,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(std::string(" is ") + c.count + " days old."), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, UpdateOfferLocale,
    ::testing::Values(LocaleCase{"English", QLocale::English, QLocale::UnitedStates, "1,234"},
                      LocaleCase{"German", QLocale::German, QLocale::Germany, "1.234"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateCommandsTest, UpdaterThatStartsEndsTheProgram) {
    testing::WriteBytes(program / "s-update", "the updater");
    desktop.programsStart = true;
    Commands().CheckForUpdates();
    EXPECT_EQ(ended, 1);
}

// With no updater file in the folder, the check opens a web page instead and then asks a question;
// Yes keeps the program running.
TEST_F(UpdateCommandsTest, AnsweringYesAfterTheBrowserGoesOn) {
    desktop.pagesOpen = true;
    effects.AnswerNext(MessageAnswer::Yes);
    Commands().CheckForUpdates();
    EXPECT_EQ(ended, 0);
}

// The first answer accepts the offer, the second declines to go on once the page is open. The
// callback has then run once, and the false result tells the caller to stop starting up.
TEST_F(UpdateCommandsTest, OfferThatEndsTheProgramSaysSo) {
    AgeProgramFile(200);
    desktop.pagesOpen = true;
    effects.AnswerNext(MessageAnswer::Yes);
    effects.AnswerNext(MessageAnswer::No);
    EXPECT_FALSE(Commands().OfferAtFirstStart());
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace zandrel

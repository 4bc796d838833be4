#include "players/storage_problem_reporter.h"

#include <gtest/gtest.h>

#include "players/players_file.h"
#include "players/temp_folder.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

FileResult Failure(const char* file, std::errc error) {
    return {file, std::make_error_code(error)};
}

TEST(StorageProblemTextTest, NamesTheFolderTheReasonAndTheFile) {
    EXPECT_EQ(StorageProblemText(Failure("/home/ann/.local/share/Zandrel/data.tmp",
                                         std::errc::read_only_file_system)),
              "Zandrel cannot keep its data in the folder\r\r/home/ann/.local/share/Zandrel/"
              "\r\rReason: Read-only file system (data.tmp).");
    EXPECT_EQ(StorageProblemText(Failure("/d/Zandrel/topten.tmp", std::errc::no_space_on_device)),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: No space left "
              "on device (topten.tmp).");
    EXPECT_EQ(StorageProblemText({"/d/Zandrel/players.dat", DataFileError::TooLarge}),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: File larger "
              "than the game ever writes (players.dat).");
    EXPECT_EQ(StorageProblemText({"/d/Zandrel/players.dat", DataFileError::NotARegularFile}),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: Not a regular "
              "file (players.dat).");
}

TEST(StorageProblemReporterTest, TheGamesOwnWritesWarnOncePerRun) {
    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    EXPECT_TRUE(reporter.Check(FileResult()));
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_FALSE(reporter.told());

    EXPECT_FALSE(reporter.Check(Failure("/d/Zandrel/data.tmp", std::errc::permission_denied)));
    EXPECT_FALSE(reporter.Check(Failure("/d/Zandrel/topten.tmp", std::errc::permission_denied)));
    EXPECT_FALSE(reporter.Check(Failure("/d/Zandrel/data.tmp", std::errc::no_space_on_device)));
    EXPECT_TRUE(reporter.Check(FileResult()));

    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest warning = effects.Messages()[0];
    EXPECT_EQ(warning.text,
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: Permission "
              "denied (data.tmp).\r\rYou may go on playing, but changes to players, bankrolls and "
              "high scores may be lost when the game closes.");
    EXPECT_EQ(warning.title, "Game Data Not Saved");
    EXPECT_EQ(warning.icon, MessageIcon::Exclamation);
    EXPECT_EQ(warning.buttons, MessageButtons::Ok);
    EXPECT_TRUE(reporter.told());
}

TEST(StorageProblemReporterTest, AChangeThePlayerAskedForIsRefusedAloudEveryTime) {
    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    const FileResult full = Failure("/d/Zandrel/data.tmp", std::errc::no_space_on_device);
    EXPECT_TRUE(reporter.CheckRequest(FileResult(), "Ann could not be added.", "Player Not Added"));
    EXPECT_FALSE(reporter.CheckRequest(full, "Ann could not be added.", "Player Not Added"));
    EXPECT_FALSE(reporter.CheckRequest(full, "Bob could not be added.", "Player Not Added"));
    // The player already knows: the game's own writes say nothing more.
    EXPECT_FALSE(reporter.Check(full));

    ASSERT_EQ(effects.Messages().size(), 2u);
    EXPECT_EQ(effects.Messages()[1].text,
              "Bob could not be added.\r\rZandrel cannot keep its data in the folder\r\r"
              "/d/Zandrel/\r\rReason: No space left on device (data.tmp).");
    EXPECT_EQ(effects.Messages()[1].title, "Player Not Added");
}

// Saves report their failure to the caller instead of passing it over.
TEST(StorageProblemReporterTest, RosterWritesThatFailSayWhy) {
    testing::TempFolder folder;
    SeededRandom random(7);
    PlayersFile roster(folder / "players.dat", random);
    PlayerRecord ann;
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", ann));
    // Something in the way of the temporary file: every rewrite fails, reading still works.
    std::filesystem::create_directory(folder / "data.tmp");
    std::filesystem::create_directory(folder / "data.tmp" / "blocker");

    ann.gblBankroll = 5;
    const FileResult saved = roster.SavePlayerRecord(ann);
    EXPECT_EQ(saved.error(), std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(saved.file(), folder / "data.tmp");
    PlayerRecord bob;
    EXPECT_EQ(roster.AppendNewPlayer("Bob", bob).error(),
              std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(bob.gblPlayerName, "");
    EXPECT_FALSE(roster.DeletePlayerRecords("Ann", ann));
    EXPECT_EQ(ann.gblPlayerName, "Ann");

    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    EXPECT_FALSE(reporter.Check(saved));
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_NE(effects.Messages()[0].text.find("Reason: Is a directory (data.tmp)."),
              std::string::npos);
}

}  // namespace
}  // namespace zandrel

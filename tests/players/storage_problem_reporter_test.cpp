/*
 * Checks how failed writes of the game's data are worded, reported and made again. Most tests hand
 * a StorageProblemReporter made-up results, often from a FillingFolder whose full flag decides
 * whether a write goes through, then read the messages RecordingEffects has gathered. What was
 * told and which writes are kept carry over from one save to the next, so the order of calls
 * within a test matters. The last test takes its failures from a real PlayersFile in a temporary
 * folder.
 */
#include "players/storage_problem_reporter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "players/players_file.h"
#include "players/temp_folder.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::RecordingEffects;

FileResult Failure(const char* file, std::errc error) {
    return {file, std::make_error_code(error)};
}

// The folder keeps its closing slash and the file follows the reason by name alone:
// "/d/Zandrel/topten.tmp" gives "/d/Zandrel/" and "(topten.tmp)". Line breaks in messages are a
// bare \r.
TEST(StorageProblemTextTest, NamesTheFolderTheReasonAndTheFile) {
    EXPECT_EQ(StorageProblemText(Failure("/home/ann/.local/share/Zandrel/data.tmp",
                                         std::errc::read_only_file_system)),
              "Zandrel cannot keep its data in the folder\r\r/home/ann/.local/share/Zandrel/"
              "\r\rReason: Read-only file system (data.tmp).");
    EXPECT_EQ(StorageProblemText(Failure("/d/Zandrel/topten.tmp", std::errc::no_space_on_device)),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: No space left "
              "on device (topten.tmp).");
    // DataFileError values take the same place in a result as system errors, so their own wording
    // must fit the same sentence.
    EXPECT_EQ(StorageProblemText({"/d/Zandrel/players.dat", DataFileError::TooLarge}),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: File larger "
              "than the game ever writes (players.dat).");
    EXPECT_EQ(StorageProblemText({"/d/Zandrel/players.dat", DataFileError::NotARegularFile}),
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: Not a regular "
              "file (players.dat).");
}

// A data folder that takes writes or, while full, refuses them; what it took,
// in order.
struct FillingFolder {
    bool full = false;
    std::vector<std::string> written;

    // The returned write looks at full when it is run, not when it is made, so one that failed can
    // go through once the flag is cleared. It holds this folder's address and the bare file
    // pointer, so both must outlive any reporter call that may run it.
    std::function<FileResult()> Write(const std::string& what, const char* file) {
        return [this, what, file]() -> FileResult {
            if (full) {
                return Failure(file, std::errc::no_space_on_device);
            }
            // Reached only when the folder has room, so the list shows which writes went through
            // and in what order, repeats included.
            written.push_back(what);
            return {};
        };
    }
};

std::vector<std::string> Titles(const RecordingEffects& effects) {
    std::vector<std::string> titles;
    for (const MessageRequest& message : effects.Messages()) {
        titles.push_back(message.title);
    }
    return titles;
}

// Three failed saves of two kinds give two messages: the second loss of Ann's money is silent,
// while the top ten's first loss is told on its own.
TEST(StorageProblemReporterTest, EachKindOfLossIsToldOnceWhileItGoesOn) {
    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    FillingFolder folder;
    EXPECT_TRUE(reporter.Save(StoredData::PlayerRecord, "player:Ann",
                              folder.Write("Ann 0", "/d/Zandrel/data.tmp")));
    EXPECT_TRUE(effects.Messages().empty());

    folder.full = true;
    EXPECT_FALSE(reporter.Save(StoredData::PlayerRecord, "player:Ann",
                               folder.Write("Ann -1000", "/d/Zandrel/data.tmp")));
    EXPECT_FALSE(reporter.Save(StoredData::PlayerRecord, "player:Ann",
                               folder.Write("Ann -2000", "/d/Zandrel/data.tmp")));
    EXPECT_TRUE(reporter.told(StoredData::PlayerRecord));
    EXPECT_FALSE(reporter.told(StoredData::TopTen)) << "the money's loss is not the scores'";
    EXPECT_FALSE(reporter.Save(StoredData::TopTen, "topten",
                               folder.Write("top ten", "/d/Zandrel/topten.tmp")));

    ASSERT_EQ(effects.Messages().size(), 2u);
    const MessageRequest money = effects.Messages()[0];
    EXPECT_EQ(money.text,
              "Zandrel cannot keep its data in the folder\r\r/d/Zandrel/\r\rReason: No space left "
              "on device (data.tmp).\r\rYou may go on playing: the game keeps your bankroll and "
              "preferences and tries to save them again at every change, but money won or lost "
              "may be gone when the game closes before the folder takes it.");
    EXPECT_EQ(money.title, "Game Data Not Saved");
    EXPECT_EQ(money.icon, MessageIcon::Exclamation);
    EXPECT_EQ(money.buttons, MessageButtons::Ok);
    EXPECT_NE(effects.Messages()[1].text.find("(topten.tmp).\r\rYou may go on playing: the game "
                                              "keeps the high scores"),
              std::string::npos);

    // Room again: the kept writes go through, and a later loss is a new one to tell.
    folder.full = false;
    // This save also makes the kept top ten write again, which is why told() turns false for
    // TopTen below without a new save of the scores.
    EXPECT_TRUE(reporter.Save(StoredData::PlayerRecord, "player:Ann",
                              folder.Write("Ann -1000", "/d/Zandrel/data.tmp")));
    EXPECT_FALSE(reporter.told(StoredData::PlayerRecord));
    EXPECT_FALSE(reporter.told(StoredData::TopTen));
    folder.full = true;
    EXPECT_FALSE(reporter.Save(StoredData::PlayerRecord, "player:Ann",
                               folder.Write("Ann 4000", "/d/Zandrel/data.tmp")));
    // The third title belongs to Ann's 4000: the successful save in between ended the earlier
    // loss, so this failure is told afresh.
    EXPECT_EQ(Titles(effects),
              (std::vector<std::string>{"Game Data Not Saved", "Game Data Not Saved",
                                        "Game Data Not Saved"}));
}

TEST(StorageProblemReporterTest, AFailedWriteIsMadeAgainAtTheNextSaveUntilItGoesThrough) {
    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    FillingFolder folder;
    folder.full = true;
    reporter.Save(StoredData::TopTen, "topten", folder.Write("Ann's high score", "topten.tmp"));
    reporter.Save(StoredData::PlayerRecord, "player:Ann", folder.Write("Ann won", "data.tmp"));
    reporter.Save(StoredData::PlayerRecord, "player:Bob", folder.Write("Bob paid", "data.tmp"));
    // A newer save of Ann carries all the older one would have.
    reporter.Save(StoredData::PlayerRecord, "player:Ann", folder.Write("Ann paid", "data.tmp"));
    // Four saves failed but three are kept, since writes are kept by key: "Ann paid" took the
    // place of "Ann won" under "player:Ann".
    EXPECT_EQ(reporter.keptWrites(), 3u);
    // Dropping Bob's key means his write is not made later, so "Bob paid" is missing from the
    // written list below.
    reporter.Forget("player:Bob");
    EXPECT_EQ(reporter.keptWrites(), 2u);

    folder.full = false;
    EXPECT_TRUE(
        reporter.Save(StoredData::PlayerRecord, "player:Cy", folder.Write("Cy", "data.tmp")));
    // Kept writes run before the new one, so Cy comes last. They do not follow the order of
    // failure: the top ten failed first, yet Ann's record is written ahead of it.
    EXPECT_EQ(folder.written, (std::vector<std::string>{"Ann paid", "Ann's high score", "Cy"}));
    EXPECT_EQ(reporter.keptWrites(), 0u);
    EXPECT_TRUE(
        reporter.Save(StoredData::PlayerRecord, "player:Cy", folder.Write("Cy", "data.tmp")));
    EXPECT_EQ(folder.written.size(), 4u) << "a write that went through is not made again";
}

// The fault this guards against: a refused add used up the run's one warning, and
// every later loss of money went by in silence.
TEST(StorageProblemReporterTest, ARefusedRequestLeavesTheWarningsAboutTheGamesOwnData) {
    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    const FileResult full = Failure("/d/Zandrel/data.tmp", std::errc::no_space_on_device);
    // A request that succeeded returns true and shows nothing, so the four titles below come from
    // the four failures alone.
    EXPECT_TRUE(reporter.CheckRequest(FileResult(), "Ann could not be added.", "Player Not Added"));
    EXPECT_FALSE(reporter.CheckRequest(full, "Ann could not be added.", "Player Not Added"));
    EXPECT_FALSE(reporter.CheckRequest(full, "Bob could not be added.", "Player Not Added"));
    EXPECT_FALSE(reporter.Save(StoredData::PlayerRecord, "player:Cy", [&] { return full; }));
    EXPECT_FALSE(reporter.Save(StoredData::TopTen, "topten", [&] { return full; }));

    EXPECT_EQ(Titles(effects),
              (std::vector<std::string>{"Player Not Added", "Player Not Added",
                                        "Game Data Not Saved", "Game Data Not Saved"}));
    // A refused request opens with its own sentence and ends at the reason, without the advice
    // about playing on that a failed save adds.
    EXPECT_EQ(effects.Messages()[1].text,
              "Bob could not be added.\r\rZandrel cannot keep its data in the folder\r\r"
              "/d/Zandrel/\r\rReason: No space left on device (data.tmp).");
}

// Here the full path has its own line, so the reason is not followed by the file name in brackets
// as it is in StorageProblemText.
TEST(StorageProblemReporterTest, ARosterThatCannotBeReadIsNamedWithItsReason) {
    const MessageRequest message =
        RosterNotReadMessage({"/d/Zandrel/players.dat", DataFileError::TooLarge});
    EXPECT_EQ(message.text,
              "The players file could not be read, so no player is listed.\r\r"
              "/d/Zandrel/players.dat\r\rReason: File larger than the game ever writes.\r\rThe "
              "file is left exactly as it is: the game does not write over it. Move it away or "
              "mend it, then start the game again to see its players.");
    EXPECT_EQ(message.title, "Players Not Read");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
}

// Saves report their failure to the caller instead of passing it over.
TEST(StorageProblemReporterTest, RosterWritesThatFailSayWhy) {
    testing::TempFolder folder;
    SeededRandom random(7);
    PlayersFile roster(folder / "players.dat", random);
    PlayerRecord ann;
    // Ann must be added before the way is blocked, because adding a player goes through data.tmp
    // too, as Bob's refusal below shows.
    ASSERT_TRUE(roster.AppendNewPlayer("Ann", ann));
    // Something in the way of the temporary file: every rewrite fails, reading still works.
    std::filesystem::create_directory(folder / "data.tmp");
    // An empty directory could be cleared by a plain remove; one with something in it cannot, so
    // data.tmp stays in the way.
    std::filesystem::create_directory(folder / "data.tmp" / "blocker");

    ann.gblBankroll = 5;
    const FileResult saved = roster.SavePlayerRecord(ann);
    // Error codes are equal only if both number and category match, so the roster must report this
    // one in the generic category that make_error_code uses.
    EXPECT_EQ(saved.error(), std::make_error_code(std::errc::is_a_directory));
    EXPECT_EQ(saved.file(), folder / "data.tmp");
    PlayerRecord bob;
    EXPECT_EQ(roster.AppendNewPlayer("Bob", bob).error(),
              std::make_error_code(std::errc::is_a_directory));
    // A refused add leaves the caller's record unfilled, and the refused delete below leaves Ann's
    // as it was.
    EXPECT_EQ(bob.gblPlayerName, "");
    EXPECT_FALSE(roster.DeletePlayerRecords("Ann", ann));
    EXPECT_EQ(ann.gblPlayerName, "Ann");

    RecordingEffects effects;
    StorageProblemReporter reporter(effects);
    // Check takes a result already at hand, where Save is given the write itself to run.
    EXPECT_FALSE(reporter.Check(StoredData::PlayerRecord, saved));
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_NE(effects.Messages()[0].text.find("Reason: Is a directory (data.tmp)."),
              std::string::npos);
}

}  // namespace
}  // namespace zandrel

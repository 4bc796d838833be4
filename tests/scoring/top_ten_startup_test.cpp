/*
 * Checks the step at program start that loads the top ten list, writes default rows when there is
 * no file, and asks whether to clear a file left unchanged for over 15 days. The age rules are
 * tested alone, under a pinned zone and current time, and then through real files whose times are
 * set back. The last tests block the write: the rows must still be in memory at once, while a
 * storage reporter keeps the write and retries it at later saves.
 */
#include "scoring/top_ten_startup.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "players/refusing_disk.h"
#include "players/storage_problem_reporter.h"
#include "players/temp_folder.h"
#include "scoring/top_ten_saves.h"
#include "support/recording_effects.h"

namespace zandrel {
namespace {

using testing::ReadBytes;
using testing::RecordingEffects;
using testing::TempFolder;
using testing::WriteBytes;

constexpr double kDay = 86400.0;

// Ages are counted on the local wall clock; these tests pin it to a zone.
class LocalZone {
  public:
    // The old value is copied because setenv may invalidate the pointer from getenv. tzset makes
    // the C library take up the new zone.
    explicit LocalZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    // A TZ that was not set is removed again, since an empty value would not mean the same as the
    // system's own zone.
    ~LocalZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> old_;
};

// 2026-12-15 14:30 UTC, in the afternoon of a day.
constexpr std::time_t kNow = 1797345000;
// Midnight at the start of that day, UTC.
constexpr std::time_t kMidnight = 1797292800;

// Turns an age in days into a file time. Taking the floor keeps tv_nsec from going negative, which
// utimensat would refuse. For 15.5 days, 1339200 seconds come off midnight, giving 1795953600 and
// no nanoseconds.
std::timespec DaysBeforeMidnight(double days) {
    const double at = static_cast<double>(kMidnight) - days * kDay;
    std::timespec when{};
    when.tv_sec = static_cast<std::time_t>(std::floor(at));
    when.tv_nsec = static_cast<long>((at - std::floor(at)) * 1e9);
    return when;
}

TEST(TopTenAgeTest, AgeCountsFromTheStartOfToday) {
    LocalZone utc("UTC");
    EXPECT_DOUBLE_EQ(TopTenAgeInDays(DaysBeforeMidnight(15.5), kNow), 15.5);
    // A file changed at 14:30 today has a negative age, about -0.604 days, because the count
    // starts at midnight.
    EXPECT_NEAR(TopTenAgeInDays({kNow, 0}, kNow), -14.5 / 24, 1e-9);
}

TEST(TopTenAgeTest, AgeIsMeasuredOnTheLocalWallClock) {
    // Berlin's clocks went back on 25 October 2026; the wall-clock age ignores that hour.
    LocalZone berlin("Europe/Berlin");
    const std::time_t localMidnight = kMidnight - 3600;  // 00:00 CET on 15 December
    // Sixty days earlier is 16 October, still summer time, when local midnight comes an hour
    // earlier in UTC. The time really elapsed is 60 days and one hour, but the expected age is
    // exactly 60.
    const std::timespec summerTime{localMidnight - 60 * 86400 - 3600, 0};
    EXPECT_DOUBLE_EQ(TopTenAgeInDays(summerTime, kNow), 60.0);
}

TEST(TopTenAgeTest, SixteenDaysRoundedHalfToEvenAsks) {
    for (const auto& [age, asks] : {std::pair{15.4, false},
                                    {15.5, true},
                                    {16.0, true},
                                    {16.5, true},
                                    {14.5, false},
                                    {-0.5, false},
                                    {400.0, true}}) {
        EXPECT_EQ(TopTenWantsClearing(age), asks) << age;
    }
}

class TopTenStartupTest : public ::testing::Test {
  protected:
    // Call this after writing the file, since a write sets the modification time anew.
    void Age(double days) {
        const std::timespec when = DaysBeforeMidnight(days);
        const std::timespec times[2] = {when, when};
        ASSERT_EQ(utimensat(AT_FDCWD, (folder / "topten.dat").c_str(), times, 0), 0);
    }

    LocalZone utc{"UTC"};
    TempFolder folder;
    std::string data = folder.slashed();
    RecordingEffects effects;
    TopTenList list;
    // The blanks around the score do not occur in a saved list, so finding these bytes again shows
    // the file was not rewritten.
    const std::string kAnnsList = "Ann\r\n 9000 \r\n";
};

TEST_F(TopTenStartupTest, MissingFileGetsTheDefaultsWithoutAQuestion) {
    CheckTopTenAtStartup(data, list, effects, nullptr, kNow);
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(list.gblTopTen[0].name, "*******");
    EXPECT_EQ(list.gblTopTen[9].score, 3000);
}

TEST_F(TopTenStartupTest, FifteenPointFourDaysIsNotAsked) {
    WriteBytes(folder / "topten.dat", kAnnsList);
    Age(15.4);
    CheckTopTenAtStartup(data, list, effects, nullptr, kNow);
    EXPECT_TRUE(effects.Messages().empty());
    EXPECT_EQ(list.gblTopTen[0].name, "Ann");
}

TEST_F(TopTenStartupTest, FifteenAndAHalfDaysAsksAndYesClears) {
    WriteBytes(folder / "topten.dat", kAnnsList);
    Age(15.5);
    effects.AnswerNext(MessageAnswer::Yes);
    CheckTopTenAtStartup(data, list, effects, nullptr, kNow);
    ASSERT_EQ(effects.Messages().size(), 1u);
    const MessageRequest question = effects.Messages()[0];
    EXPECT_EQ(question.text,
              "The Top Ten High Scores have not been added to in over 15 days.  Would you like to "
              "clear them now?");
    EXPECT_EQ(question.title, "Clear High Scores?");
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(list.gblTopTen[0].name, "*******");
    EXPECT_EQ(ReadBytes(folder / "topten.dat").substr(0, 15), "*******\r\n7500\r\n");
}

TEST_F(TopTenStartupTest, NoKeepsTheOldList) {
    WriteBytes(folder / "topten.dat", kAnnsList);
    Age(30);
    effects.AnswerNext(MessageAnswer::No);
    CheckTopTenAtStartup(data, list, effects, nullptr, kNow);
    EXPECT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(list.gblTopTen[0].name, "Ann");
    EXPECT_EQ(ReadBytes(folder / "topten.dat"), kAnnsList);
}

// A first start on a full disk: the default rows are in the list at once, the
// loss is told once, and the file is made at the first save after room comes back.
TEST(TopTenStartupWriteTest, ADefaultListTheFullDiskRefusesIsMadeAtTheNextSaveOnceThereIsRoom) {
    TempFolder folder;
    RecordingEffects effects;
    StorageProblemReporter storage(effects);
    testing::RefusingDisk disk;
    disk.writeError = ENOSPC;
    TopTenList list;
    CheckTopTenAtStartup(folder.slashed(), list, effects, &storage, kNow, disk);

    EXPECT_EQ(list.gblTopTen[0].name, "*******");
    EXPECT_EQ(list.gblTopTen[9].score, 3000);
    EXPECT_TRUE(EntersTopTen(list, 3005)) << "the list in memory is the default one";
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.dat"));
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.tmp"));
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].title, "Game Data Not Saved");
    EXPECT_NE(effects.Messages()[0].text.find("Reason: No space left on device (topten.tmp)."),
              std::string::npos)
        << effects.Messages()[0].text;
    EXPECT_EQ(storage.keptWrites(), 1u);

    // Still full at the next save: nothing new is told, the write keeps waiting.
    const auto playerSave = [] { return FileResult(); };
    // A successful save of unrelated data prompts the reporter to try its kept writes again. This
    // try fails too, so the count stays at 1.
    storage.Save(StoredData::PlayerRecord, "player:Ann", playerSave);
    EXPECT_FALSE(std::filesystem::exists(folder / "topten.dat"));
    EXPECT_EQ(storage.keptWrites(), 1u);

    // The kept write goes to this same disk object, so clearing the error lets the next retry
    // through.
    disk.writeError = 0;
    storage.Save(StoredData::PlayerRecord, "player:Ann", playerSave);
    EXPECT_EQ(ReadBytes(folder / "topten.dat").substr(0, 30),
              "*******\r\n7500\r\n*******\r\n7000\r\n");
    EXPECT_EQ(storage.keptWrites(), 0u);
    EXPECT_FALSE(storage.told(StoredData::TopTen)) << "the loss is over";
    EXPECT_EQ(effects.Messages().size(), 1u);

    // The next start finds the file and writes nothing.
    const auto made = std::filesystem::last_write_time(folder / "topten.dat");
    TopTenList again;
    // The disk refuses again, so a write tried here would fail and be told, raising the message
    // count above 1.
    disk.writeError = ENOSPC;
    CheckTopTenAtStartup(folder.slashed(), again, effects, &storage, kNow, disk);
    EXPECT_EQ(std::filesystem::last_write_time(folder / "topten.dat"), made);
    EXPECT_EQ(again.gblTopTen[9].score, 3000);
    EXPECT_EQ(effects.Messages().size(), 1u);
}

// A high score won while the file still waits to be made takes its place in the
// kept write: once there is room the file holds the default rows and the new score.
TEST(TopTenStartupWriteTest, AScoreWonBeforeTheFileIsMadeReachesItWithTheDefaultRows) {
    TempFolder folder;
    RecordingEffects effects;
    StorageProblemReporter storage(effects);
    // A directory in the temporary file's place makes the write fail on a real disk, and its
    // content keeps a plain remove from clearing it.
    std::filesystem::create_directories(folder / "topten.tmp" / "blocker");
    TopTenList list;
    CheckTopTenAtStartup(folder.slashed(), list, effects, &storage, kNow);
    // Ann goes in at row 0 and moves the defaults down one, so 3000 drops off and 3500 becomes the
    // last row.
    ASSERT_TRUE(EnterTopTen(list, "Ann", 9000));
    SaveTopTenThrough(&storage, folder.slashed(), list);
    // One and not two, as both writes are of the same list and the newer replaces the older.
    EXPECT_EQ(storage.keptWrites(), 1u);

    std::filesystem::remove_all(folder / "topten.tmp");
    storage.Save(StoredData::PlayerRecord, "player:Ann", [] { return FileResult(); });
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen(folder.slashed(), stored));
    EXPECT_EQ(stored.gblTopTen[0].name, "Ann");
    EXPECT_EQ(stored.gblTopTen[0].score, 9000);
    EXPECT_EQ(stored.gblTopTen[1].score, 7500);
    EXPECT_EQ(stored.gblTopTen[9].score, 3500);
}

}  // namespace
}  // namespace zandrel

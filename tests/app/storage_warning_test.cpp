#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/main_window_fixture.h"
#include "app/results_watcher.h"
#include "board/card_library/deck_lock.h"
#include "players/data_locks.h"
#include "players/players_file.h"
#include "players/qt/player_list_window.h"
#include "players/temp_folder.h"
#include "scoring/top_ten.h"
#include "support/board_text.h"
#include "support/qt/run_modal.h"

namespace zandrel::testing {
namespace {

// The main window's own writes (the bankroll after each fee, the top ten) meet
// a data folder that takes no writes: something is in the way of the file's
// temporary copy, as a read-only or full folder would stop it.
class StorageWarningTest : public MainWindowTest {
  protected:
    std::filesystem::path DataFolder() const { return folder.path().toStdString(); }

    void BlockWrites(const char* temporaryFile) {
        std::filesystem::create_directories(DataFolder() / temporaryFile / "blocker");
    }

    void UnblockWrites(const char* temporaryFile) {
        std::filesystem::remove_all(DataFolder() / temporaryFile);
    }

    PlayerRecord StoredTester() {
        SeededRandom cipherRandom(5);
        PlayersFile roster(DataFolder() / "players.dat", cipherRandom);
        PlayerRecord stored;
        EXPECT_TRUE(roster.LoadPlayer(kPlayerName, stored));
        return stored;
    }

    std::vector<MessageRequest> Warnings() const {
        std::vector<MessageRequest> warnings = effects.Messages();
        std::erase_if(warnings, [](const MessageRequest& message) {
            return message.title != "Game Data Not Saved";
        });
        return warnings;
    }
};

// The data folder fills up before the game starts: adding a new player fails
// aloud. The money and the high score lost afterwards are each told once all
// the same, and both reach the disk at the first save after room comes back.
TEST_F(StorageWarningTest, AFullDiskAtAnAddStillWarnsOfTheWinWhichReachesTheDiskOnceThereIsRoom) {
    {
        SeededRandom cipherRandom(3);
        PlayersFile roster(DataFolder() / "players.dat", cipherRandom);
        PlayerRecord tester;
        ASSERT_TRUE(roster.AppendNewPlayer(kPlayerName, tester));
        tester.gblSoundOn = false;
        tester.gblShowInstructions = false;
        ASSERT_TRUE(roster.SavePlayerRecord(tester));
        ASSERT_TRUE(WriteDefaultTopTen(DataFolder().string() + "/"));
    }
    BlockWrites("data.tmp");
    BlockWrites("topten.tmp");

    // The title, then the list: add "Ann" (refused: the disk is full), then choose the tester.
    bool addAsked = false;
    bool nameTyped = false;
    bool loaded = false;
    RunModal([&] { loaded = window->Load(); },
             [&] {
                 if (QWidget* box = ShownWindow("frmAddPlayer")) {
                     if (!nameTyped && SlidesIn() >= 3) {
                         nameTyped = true;
                         QTest::keyClicks(box->findChild<QLineEdit*>("txtPlayerName"), "Ann");
                         QTest::keyClick(box->findChild<QLineEdit*>("txtPlayerName"),
                                         Qt::Key_Return);
                     }
                     return false;
                 }
                 auto* list = static_cast<frmPlayerList*>(ShownWindow("frmPlayerList"));
                 if (list == nullptr || SlidesIn() < 2) {
                     return false;
                 }
                 if (!addAsked) {
                     addAsked = true;
                     QMetaObject::invokeMethod(list->findChild<QAction*>("MenuFileAddPlayer"),
                                               &QAction::trigger, Qt::QueuedConnection);
                 } else if (nameTyped) {
                     list->findChild<QListWidget*>("lstNames")->setCurrentRow(0);
                     list->ChoosePlayer();
                     return true;
                 }
                 return false;
             });
    ASSERT_TRUE(loaded);
    ASSERT_EQ(window->player().gblPlayerName, kPlayerName);

    // The first deal's fee could not be saved: that loss is told although the
    // refused add was told before it.
    std::vector<MessageRequest> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find("(data.tmp).\r\rYou may go on playing: the game keeps your "
                                    "bankroll"),
              std::string::npos)
        << warnings[0].text;
    std::vector<std::string> titles;
    for (const MessageRequest& message : effects.Messages()) {
        titles.push_back(message.title);
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Player Not Added", "Game Data Not Saved"}));

    // A royal flush alone on the board wins the game; its money is still lost,
    // told already, and its high score is a new loss, told now.
    LayBoard("AS KS QS JS 10S");
    ResultsWatcher watcher("btnClose", *window);
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    ASSERT_TRUE(watcher.pressed);
    constexpr std::int32_t kFinalScore = 2000 + 250 + 2800 + 2000 + 2000;
    EXPECT_EQ(window->player().gblBankroll, kFinalScore);

    warnings = Warnings();
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].text.find("(topten.tmp).\r\rYou may go on playing: the game keeps the "
                                    "high scores"),
              std::string::npos)
        << warnings[1].text;
    EXPECT_EQ(StoredTester().gblBankroll, 1000) << "nothing reached the full disk";

    // Room again: the next save, the new deal's fee, brings the kept writes along.
    UnblockWrites("data.tmp");
    UnblockWrites("topten.tmp");
    Find<QAction>("MenuFileNewGame")->trigger();
    EXPECT_EQ(StoredTester().gblBankroll, kFinalScore - 1000);
    EXPECT_EQ(StoredTester().gblGamesPlayed, 2);
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen(DataFolder().string() + "/", stored));
    EXPECT_EQ(stored.gblTopTen[0].name, kPlayerName);
    EXPECT_EQ(stored.gblTopTen[0].score, kFinalScore);
    EXPECT_EQ(Warnings().size(), 2u);
}

TEST_F(StorageWarningTest, FailedBankrollSavesAreToldOnceARun) {
    LoadWithSound(false);
    BlockWrites("data.tmp");
    effects.Clear();
    for (int deal = 0; deal < 2; ++deal) {
        effects.AnswerNext(MessageAnswer::Yes);
        Find<QAction>("MenuFileNewGame")->trigger();
    }

    EXPECT_EQ(window->player().gblGamesPlayed, 3) << "play goes on from memory";
    const std::vector<MessageRequest> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find("Reason: Is a directory (data.tmp)."), std::string::npos)
        << warnings[0].text;
}

TEST_F(StorageWarningTest, AFailedTopTenResetIsTold) {
    LoadWithSound(false);
    BlockWrites("topten.tmp");
    effects.Clear();
    effects.AnswerNext(MessageAnswer::Yes);
    WhenModalShows([](QWidget& topTen) {
        topTen.findChild<QAbstractButton*>("btnResetScores")->click();
        topTen.findChild<QAbstractButton*>("btnOK")->click();
    });
    Find<QAction>("MenuViewTopTenScores")->trigger();

    const std::vector<MessageRequest> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find("Reason: Is a directory (topten.tmp)."), std::string::npos)
        << warnings[0].text;
}

// The same reset from the top ten that a won game opens over the scoreboard.
TEST_F(StorageWarningTest, AFailedTopTenResetOverTheScoreboardIsTold) {
    LoadBoard("AS KS QS JS 10S", false);
    effects.Clear();
    bool asked = false;
    RunModal(
        [this] {
            for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
                LeftClick(CardFromText(card));
            }
            RightClick();
        },
        [&] {
            if (QWidget* topTen = ShownWindow("frmTopTen")) {
                if (!asked) {
                    // Taken once the window has come in.
                    BlockWrites("topten.tmp");
                    effects.AnswerNext(MessageAnswer::Yes);
                    topTen->findChild<QAbstractButton*>("btnResetScores")->click();
                    asked = !Warnings().empty() || effects.Messages().size() > 1;
                    return false;
                }
                topTen->findChild<QAbstractButton*>("btnOK")->click();
                return false;
            }
            if (QWidget* scoreboard = ShownWindow("frmScoreboard")) {
                auto* close = scoreboard->findChild<QAbstractButton*>("btnClose");
                if (asked && close->isVisible()) {
                    close->click();
                    return true;
                }
            }
            return false;
        });

    EXPECT_TRUE(asked);
    const std::vector<MessageRequest> warnings = Warnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text.find("Reason: Is a directory (topten.tmp)."), std::string::npos)
        << warnings[0].text;
}

// A first start on a data folder that takes no top ten: the loss is told, and
// the default list reaches the file at the first deal after room comes back.
TEST_F(StorageWarningTest, ATopTenTheFolderRefusedAtStartIsMadeAtTheNextDeal) {
    std::vector<std::string> titles;
    effects.onCall = [&titles](const RecordingEffects::Call& call) {
        if (call.kind == RecordingEffects::Call::Kind::Message) {
            titles.push_back(call.message.title);
        }
    };
    BlockWrites("topten.tmp");
    LoadWithSound(false);
    EXPECT_EQ(titles, (std::vector<std::string>{"Game Data Not Saved"}));
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "topten.dat"));

    UnblockWrites("topten.tmp");
    effects.AnswerNext(MessageAnswer::Yes);
    Find<QAction>("MenuFileNewGame")->trigger();
    TopTenList stored;
    ASSERT_TRUE(LoadTopTen(DataFolder().string() + "/", stored));
    EXPECT_EQ(stored.gblTopTen[0].name, "*******");
    EXPECT_EQ(stored.gblTopTen[9].score, 3000);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Game Data Not Saved"), 1)
        << "nothing more to tell";
}

// A top ten the game may not read (here over 2 MiB, as root reads any mode):
// told at start; a won game's bankroll is kept, its score enters nothing, no
// list opens, and the file is never written over.
TEST_F(StorageWarningTest, AnUnreadableTopTenIsToldAtStartAndAWonGameLeavesItAlone) {
    const std::string tooLarge =
        std::string("Ann\r\n 90000 \r\n") + std::string(kMaxDataFileBytes, '\n');
    testing::WriteBytes(DataFolder() / "topten.dat", tooLarge);
    std::vector<std::string> titles;
    effects.onCall = [&titles](const RecordingEffects::Call& call) {
        if (call.kind == RecordingEffects::Call::Kind::Message) {
            titles.push_back(call.message.title);
        }
    };
    LoadBoard("AS KS QS JS 10S", false);
    EXPECT_EQ(titles, (std::vector<std::string>{"High Scores Not Read"}));

    ResultsWatcher watcher("btnClose", *window);
    for (const char* card : {"AS", "KS", "QS", "JS", "10S"}) {
        LeftClick(CardFromText(card));
    }
    RightClick();
    ASSERT_TRUE(watcher.pressed);
    EXPECT_FALSE(watcher.topTenHighlight.has_value())
        << "no list opens for a score that entered nothing";
    EXPECT_EQ(StoredTester().gblBankroll, 2000 + 250 + 2800 + 2000 + 2000);
    EXPECT_EQ(testing::ReadBytes(DataFolder() / "topten.dat"), "<missing>")
        << "still too large to read";
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "topten.dat"), tooLarge.size());
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "topten.tmp"));
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "High Scores Not Read"), 1);
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Game Data Not Saved"), 0);
}

// Two copies whose data folders differ but share the roster through a link: the
// one started second is turned away before it reads or pays anything, so the
// first one's bankroll is the only one written.
TEST_F(StorageWarningTest, ACopyWhoseRosterIsLinkedToARunningCopysIsTurnedAway) {
    QTemporaryDir otherCopysFolder;
    const std::filesystem::path shared = otherCopysFolder.path().toStdString() + "/players.dat";
    {
        SeededRandom cipherRandom(3);
        PlayersFile roster(shared, cipherRandom);
        PlayerRecord ann;
        ASSERT_TRUE(roster.AppendNewPlayer(kPlayerName, ann));
    }
    std::filesystem::create_symlink(shared, DataFolder() / "players.dat");
    const std::string before = testing::ReadBytes(shared);
    const std::string otherData = otherCopysFolder.path().toStdString() + "/";
    DeckLock otherCopy;
    ASSERT_EQ(otherCopy.InitializeDeck(DataLockFiles(otherData, {shared, TopTenFile(otherData)})),
              1);

    EXPECT_FALSE(window->Load());
    ASSERT_EQ(effects.Messages().size(), 1u);
    EXPECT_EQ(effects.Messages()[0].text.substr(0, 35), "Another copy of Zandrel is using th");
    EXPECT_EQ(testing::ReadBytes(shared), before);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "topten.dat")) << "nothing was touched";
}

}  // namespace
}  // namespace zandrel::testing

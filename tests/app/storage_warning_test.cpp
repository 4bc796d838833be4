#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/main_window_fixture.h"

namespace zandrel::testing {
namespace {

// The main window's own writes (the bankroll after each fee, the top ten) meet
// a data folder that takes no writes: something is in the way of the file's
// temporary copy, as a read-only or full folder would stop it.
class StorageWarningTest : public MainWindowTest {
  protected:
    void BlockWrites(const char* temporaryFile) {
        std::filesystem::create_directories(std::filesystem::path(folder.path().toStdString()) /
                                            temporaryFile / "blocker");
    }

    std::vector<MessageRequest> Warnings() const {
        std::vector<MessageRequest> warnings = effects.Messages();
        std::erase_if(warnings, [](const MessageRequest& message) {
            return message.title != "Game Data Not Saved";
        });
        return warnings;
    }
};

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

}  // namespace
}  // namespace zandrel::testing

#include "shell/qt/sound_server_watch.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zandrel {
namespace {

// A server's runtime folder that does not exist yet, as on a desktop whose sound server has
// not started since the machine booted.
class SoundServerWatchTest : public ::testing::Test {
  protected:
    QString RuntimeFolder() const { return home_.path() + "/runtime/pulse"; }
    std::string Socket() const { return (RuntimeFolder() + "/native").toStdString(); }

    void StartServer() {
        ASSERT_TRUE(QDir().mkpath(RuntimeFolder()));
        QFile socket(QString::fromStdString(Socket()));
        ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    }

    static constexpr std::chrono::milliseconds kRetry{50};
    QTemporaryDir home_;
    int tries_ = 0;
};

TEST_F(SoundServerWatchTest, ASocketMadeInAFolderMadeLaterIsTheMomentToTryAgain) {
    SoundServerWatch watch(
        Socket(), kRetry, [this] { ++tries_; }, nullptr);
    watch.WaitForServer();
    QTest::qWait(300);
    EXPECT_EQ(tries_, 0) << "nothing came, yet the server was tried";

    StartServer();
    EXPECT_TRUE(QTest::qWaitFor([this] { return tries_ > 0; }, 2000));
}

TEST_F(SoundServerWatchTest, OnceTheServerIsReachedNothingMoreIsWatched) {
    SoundServerWatch watch(
        Socket(), kRetry, [this] { ++tries_; }, nullptr);
    watch.WaitForServer();
    watch.Stop();
    StartServer();
    QTest::qWait(300);
    EXPECT_EQ(tries_, 0);
}

TEST_F(SoundServerWatchTest, ASocketThatDoesNotAnswerIsTriedAFewTimesThenOnlyWatched) {
    StartServer();
    SoundServerWatch watch(
        Socket(), kRetry, [this] { ++tries_; }, nullptr);
    // Each try fails, as at a socket left behind by a server that died.
    for (int failure = 1; failure <= 4; ++failure) {
        watch.WaitForServer();
        const int before = tries_;
        static_cast<void>(QTest::qWaitFor([&] { return tries_ > before; }, 500));
    }
    EXPECT_EQ(tries_, 3);
}

}  // namespace
}  // namespace zandrel

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

#include "heard_sounds.h"
#include "shell/qt/qt_effects.h"

namespace zandrel::testing {
namespace {

using harness::Clock;

// The effects of the game, noting when each sound was asked for.
class TimedSounds {
  public:
    explicit TimedSounds(QtEffects& effects) : effects_(effects) {}

    void Play(const std::string& fileName, SoundMode mode) {
        asked_.push_back({fileName, Clock::now()});
        effects_.PlaySoundEffect(fileName, mode);
    }
    const std::vector<AskedSound>& asked() const { return asked_; }

  private:
    QtEffects& effects_;
    std::vector<AskedSound> asked_;
};

bool WaitUntilAudible(const QtEffects& effects) {
    QElapsedTimer clock;
    clock.start();
    while (!effects.sounds().Audible() && clock.elapsed() < 10000) {
        PauseWhilePainting(20);
    }
    return effects.sounds().Audible();
}

// The first deal of a game, as its sounds go: the message window leaving, a snap after
// every fourth card with the game waiting for each to end, the panels' ripple and the
// ding that nothing waits for.
void PlayADeal(QtEffects& effects, TimedSounds& sounds) {
    sounds.Play("message2.wav", SoundMode::ToEnd);
    for (int snap = 0; snap < 14; ++snap) {
        QCoreApplication::processEvents();
        sounds.Play("deal.wav", SoundMode::ToEnd);
    }
    for (int step = 0; step < 27; ++step) {
        effects.WaitSeconds(0.025f);
    }
    sounds.Play("ding.wav", SoundMode::Background);
    effects.WaitSeconds(1.0f);
}

TEST_F(SoundServerTest, EverySoundOfADealIsHeardWholeAndOnTime) {
    ListenThroughMachineStalls([] {
        harness::MonitorRecorder recorder(Server());
        ASSERT_TRUE(recorder.WaitUntilRecording()) << recorder.Problem();
        QtEffects effects(SoundsFolder());
        ASSERT_TRUE(WaitUntilAudible(effects)) << "the sound engine found no device on the server";
        effects.WaitSeconds(0.3f);

        TimedSounds sounds(effects);
        PlayADeal(effects, sounds);

        ExpectEverySoundHeard(recorder.Finish(), sounds.asked(),
                              SoundLibrary::LoadFolder(SoundsFolder().toStdString()),
                              std::chrono::milliseconds(30));
    });
}

// The server goes away for a while, or is not there yet when the game starts: the game
// keeps its pace meanwhile, and its sound comes back with the server however long it
// was away.
struct Outage {
    const char* name;
    bool serverBeforeTheGame;
    int seconds;
};

void PrintTo(const Outage& outage, std::ostream* out) {
    *out << outage.name;
}

class ServerOutageTest : public SoundServerTest, public ::testing::WithParamInterface<Outage> {};

TEST_P(ServerOutageTest, TheGameKeepsItsPaceAndSoundComesBackWithTheServer) {
    const Outage& outage = GetParam();
    std::unique_ptr<QtEffects> effects;
    if (outage.serverBeforeTheGame) {
        effects = std::make_unique<QtEffects>(SoundsFolder());
        ASSERT_TRUE(WaitUntilAudible(*effects)) << "the sound engine found no device on the server";
    }
    Server().Stop();
    if (!effects) {
        effects = std::make_unique<QtEffects>(SoundsFolder());
    }

    QElapsedTimer clock;
    clock.start();
    for (int snap = 0; snap < 14; ++snap) {
        effects->PlaySoundEffect("deal.wav", SoundMode::ToEnd);
    }
    EXPECT_GE(clock.elapsed(), 14 * 55) << "every snap still waits its length";
    EXPECT_LT(clock.elapsed(), 10000) << "no wait hangs on the lost server";
    while (clock.elapsed() < outage.seconds * 1000) {
        effects->WaitSeconds(0.5f);
    }
    EXPECT_FALSE(effects->sounds().Audible());

    ASSERT_TRUE(Server().Restart()) << Server().Problem();
    ListenThroughMachineStalls([&effects] {
        harness::MonitorRecorder recorder(Server());
        ASSERT_TRUE(recorder.WaitUntilRecording()) << recorder.Problem();
        ASSERT_TRUE(WaitUntilAudible(*effects)) << "sound did not come back with the server";
        effects->WaitSeconds(0.3f);
        TimedSounds sounds(*effects);
        sounds.Play("ClickBg.wav", SoundMode::ToEnd);
        sounds.Play("deal.wav", SoundMode::ToEnd);
        sounds.Play("message2.wav", SoundMode::ToEnd);
        effects->WaitSeconds(0.3f);
        ExpectEverySoundHeard(recorder.Finish(), sounds.asked(),
                              SoundLibrary::LoadFolder(SoundsFolder().toStdString()),
                              std::chrono::milliseconds(30));
    });
}

INSTANTIATE_TEST_SUITE_P(Outages, ServerOutageTest,
                         ::testing::Values(Outage{"ABriefOne", true, 1},
                                           Outage{"TenSeconds", true, 10},
                                           Outage{"AServerStartedAfterTheGame", false, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zandrel::testing

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/main_window.h"
#include "burst_analysis.h"
#include "child_process.h"
#include "common/random_source.h"
#include "heard_sounds.h"
#include "players/qt/add_player_dialog.h"
#include "players/qt/player_list_window.h"
#include "support/recording_desktop.h"
#include "support/recording_effects.h"
#include "virtual_desktop.h"

namespace zandrel::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* kNewPlayer = "Ann";

std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The sounds of a start up to the end of the first deal: everything up to the deal's
// fourteenth snap in a row, and the "ding.wav" after it when it was heard.
std::vector<std::string> UpToTheFirstDeal(const std::vector<std::string>& sounds) {
    int snaps = 0;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        snaps = LowerCase(sounds[i]) == "deal.wav" ? snaps + 1 : 0;
        if (snaps == 14) {
            const bool ding = i + 1 < sounds.size() && LowerCase(sounds[i + 1]) == "ding.wav";
            return {sounds.begin(),
                    sounds.begin() + static_cast<std::ptrdiff_t>(i + (ding ? 2 : 1))};
        }
    }
    return sounds;
}

// True once the deal's fourteen snaps in a row have been followed by another sound.
bool FirstDealIsDone(const std::vector<std::string>& sounds) {
    int snaps = 0;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        snaps = LowerCase(sounds[i]) == "deal.wav" ? snaps + 1 : 0;
        if (snaps == 14) {
            return i + 1 < sounds.size();
        }
    }
    return false;
}

// The sounds asked for that can be heard: a sound left to play in the background and
// cut by the very next call (as the deal's ding is by the click of the sound check box
// that follows it) ends before anything of it reaches a listener.
std::vector<std::string> HearableSounds(const RecordingEffects& effects) {
    using Kind = RecordingEffects::Call::Kind;
    const auto& calls = effects.calls();
    std::vector<std::string> sounds;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const bool sound = calls[i].kind == Kind::Sound || calls[i].kind == Kind::TransitionSound;
        const bool cutAtOnce =
            calls[i].mode == SoundMode::Background && i + 1 < calls.size() &&
            (calls[i + 1].kind == Kind::Sound || calls[i + 1].kind == Kind::TransitionSound);
        if (sound && !(calls[i].kind == Kind::Sound && cutAtOnce)) {
            sounds.push_back(LowerCase(calls[i].text));
        }
    }
    return sounds;
}

// A new player's start, as the program asks for its sounds: in order, and how many
// had been asked for when the player typed the name and when the player chose it.
struct NewPlayersStart {
    std::vector<std::string> sounds;
    std::size_t soundsBeforeTheName = 0;
    std::size_t soundsBeforeTheChoice = 0;
};

// True once the latest window to come in has finished its movement, which ends with
// a click: a key pressed earlier would land in the middle of the movement.
bool WindowHasArrived(const RecordingEffects& effects) {
    const auto& calls = effects.calls();
    return !calls.empty() && calls.back().kind == RecordingEffects::Call::Kind::TransitionSound &&
           calls.back().text == "ClickBg.wav";
}

// A player's hands on the windows of a start: a name typed into the add-player
// dialog, then Enter on the list once the dialog has gone.
void ActLikeANewPlayer(const RecordingEffects& effects, NewPlayersStart& start) {
    // Once the first deal is done, whatever opens next (the quick start of a new player,
    // its example) is closed with its own button, so that the start comes to its end.
    if (FirstDealIsDone(effects.Sounds())) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowModality() != Qt::NonModal) {
                if (auto* close = window->findChild<QAbstractButton*>("btnClose")) {
                    close->click();
                }
            }
        }
        return;
    }
    if (!WindowHasArrived(effects)) {
        return;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* add = qobject_cast<frmAddPlayer*>(window); add && add->isVisible()) {
            auto* name = add->findChild<QLineEdit*>("txtPlayerName");
            start.soundsBeforeTheName = HearableSounds(effects).size();
            QTest::keyClicks(name, kNewPlayer);
            QTest::keyClick(name, Qt::Key_Return);
            return;
        }
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* list = qobject_cast<frmPlayerList*>(window); list && list->isVisible()) {
            start.soundsBeforeTheChoice = HearableSounds(effects).size();
            QTest::keyClick(list->findChild<QListWidget*>("lstNames"), Qt::Key_Return);
            return;
        }
    }
}

// The same windows as the program's, on the offscreen platform, with the recording
// effects in place of the real ones.
NewPlayersStart SoundsAskedForByANewPlayersStart(const QString& programFolder) {
    QTemporaryDir data;
    RecordingEffects effects;
    SeededRandom random(7);
    RecordingDesktop desktop;
    MainWindow window({effects, random, programFolder + "/", data.path() + "/", [] {}, desktop,
                       programFolder + "/zandrel"});
    NewPlayersStart start;
    QTimer player;
    player.setInterval(20);
    QObject::connect(&player, &QTimer::timeout, [&] { ActLikeANewPlayer(effects, start); });
    player.start();
    EXPECT_TRUE(window.Load());
    start.sounds = UpToTheFirstDeal(HearableSounds(effects));
    return start;
}

// Which of the game's sounds each burst of the recording is, and how alike.
struct HeardSound {
    std::string fileName;
    double likeness = 0;
};

std::vector<HeardSound> NameEachBurst(const harness::Recording& recording, const QString& folder) {
    const SoundLibrary library = SoundLibrary::LoadFolder(folder.toStdString());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString())) {
        if (entry.path().extension() == ".wav") {
            names.push_back(LowerCase(entry.path().filename().string()));
        }
    }
    const std::vector<std::size_t> onsets =
        harness::FindOnsets(recording.samples, recording.sampleRate);
    std::vector<HeardSound> heard;
    for (std::size_t k = 0; k < onsets.size(); ++k) {
        const std::size_t until = k + 1 < onsets.size() ? onsets[k + 1] : recording.samples.size();
        HeardSound best;
        for (const std::string& name : names) {
            const double likeness = harness::Locate(recording.samples, onsets[k],
                                                    *library.Find(name), until - onsets[k])
                                        .likeness;
            if (likeness > best.likeness) {
                best = {name, likeness};
            }
        }
        heard.push_back(best);
    }
    return heard;
}

// The player acts by ear: a key is pressed once the sounds that come before it in a
// start have been heard and half a second has passed in quiet, so that the key finds
// the window ready, however slow the machine.
bool WaitUntilHeard(harness::MonitorRecorder& recorder, std::size_t sounds) {
    const auto until = harness::Clock::now() + 60s;
    while (harness::Clock::now() < until) {
        const harness::Recording recording = recorder.SoFar();
        const auto onsets = harness::FindOnsets(recording.samples, recording.sampleRate);
        const std::size_t halfSecond = static_cast<std::size_t>(recording.sampleRate / 2);
        if (onsets.size() >= sounds &&
            (onsets.empty() || recording.samples.size() - onsets.back() > halfSecond)) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

TEST_F(SoundServerTest, TheProgramSoundsEverySoundOfANewPlayersStartAndFirstDeal) {
    const NewPlayersStart asked = SoundsAskedForByANewPlayersStart(SoundsFolder());
    ASSERT_GE(asked.sounds.size(), 15u);

    ListenThroughMachineStalls([&asked] {
        harness::VirtualDesktop desktop;
        ASSERT_TRUE(desktop.Started()) << desktop.Problem();
        harness::MonitorRecorder recorder(Server());
        ASSERT_TRUE(recorder.WaitUntilRecording()) << recorder.Problem();

        const QTemporaryDir home;
        const std::string homePath = home.path().toStdString();
        harness::ChildProcess::Options options;
        options.arguments = {(SoundsFolder() + "/zandrel").toStdString()};
        options.environment = Server().ClientEnvironment();
        options.environment.insert({{"DISPLAY", desktop.Display()},
                                    {"QT_QPA_PLATFORM", "xcb"},
                                    {"HOME", homePath},
                                    {"XDG_DATA_HOME", homePath + "/data"},
                                    {"XDG_CONFIG_HOME", homePath + "/config"},
                                    {"XDG_RUNTIME_DIR", homePath}});
        options.outputFile = homePath + "/program.log";
        harness::ChildProcess program(options);

        ASSERT_TRUE(WaitUntilHeard(recorder, asked.soundsBeforeTheName))
            << "the add-player dialog never came in";
        ASSERT_TRUE(desktop.FocusWindow("^Add Player's Name$", 30s)) << desktop.Problem();
        ASSERT_TRUE(desktop.Type(kNewPlayer)) << desktop.Problem();
        ASSERT_TRUE(desktop.Press("Return")) << desktop.Problem();
        ASSERT_TRUE(WaitUntilHeard(recorder, asked.soundsBeforeTheChoice))
            << "the player list never came back";
        ASSERT_TRUE(desktop.Press("Return")) << desktop.Problem();
        // Missing sounds leave this to its time limit, and the comparison below says which.
        WaitUntilHeard(recorder, asked.sounds.size());
        EXPECT_TRUE(program.Running()) << program.Problem();
        program.Stop();

        const std::vector<HeardSound> heard = NameEachBurst(recorder.Finish(), SoundsFolder());
        std::vector<std::string> heardNames;
        std::string report = "heard:";
        for (const HeardSound& sound : heard) {
            heardNames.push_back(sound.fileName);
            char likeness[16];
            std::snprintf(likeness, sizeof likeness, "(%.2f)", sound.likeness);
            report += " " + sound.fileName + likeness;
        }
        std::printf("%s\n", report.c_str());
        const std::vector<std::string> heardUpToTheDeal = UpToTheFirstDeal(heardNames);
        EXPECT_EQ(heardUpToTheDeal, asked.sounds) << report;
        for (std::size_t k = 0; k < heardUpToTheDeal.size(); ++k) {
            EXPECT_GT(heard[k].likeness, 0.9)
                << "sound " << k << ", " << heard[k].fileName << "; " << report;
        }
    });
}

}  // namespace
}  // namespace zandrel::testing

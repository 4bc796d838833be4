#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

#include "app/main_window_fixture.h"
#include "board/qt/board_surface.h"
#include "shell/qt/paced_wait.h"

namespace zandrel::testing::quick_way_in {
namespace {

// Where the start stood at a call.
enum class Phase { Title, PlayerList, Shuffle, Deal, Other };

// Each sound, wait and message of the start, where it came and whether hurried.
struct Seen {
    std::string call;
    Phase phase = Phase::Other;
    bool hurried = false;
};

class QuickWayInTest : public MainWindowTest {
  protected:
    // Loads with sound on; `act` runs at each call, before it is written down.
    void LoadWatching(std::function<void(const RecordingEffects::Call&)> act) {
        effects.onCall = [this, act](const RecordingEffects::Call& call) {
            act(call);
            seen.push_back({call.Describe(), PhaseNow(), Hurried()});
        };
        LoadWithSound(true);
        effects.onCall = nullptr;
    }

    bool Shown(const char* name) {
        const QDialog* dialog = Find<QDialog>(name);
        return dialog != nullptr && dialog->isVisible();
    }

    Phase PhaseNow() {
        if (Shown("frmTitle")) {
            return Phase::Title;
        }
        if (Shown("frmPlayerList")) {
            return Phase::PlayerList;
        }
        if (window->board().gblGameInProgress) {
            return Phase::Deal;
        }
        return window->table().Busy() ? Phase::Shuffle : Phase::Other;
    }

    // Every call of the phase came hurried, or none did; `from` skips the
    // calls made before the press.
    void ExpectPhase(Phase phase, bool hurried, std::size_t from = 0) {
        int calls = 0;
        for (std::size_t i = from; i < seen.size(); ++i) {
            if (seen[i].phase == phase) {
                ++calls;
                EXPECT_EQ(seen[i].hurried, hurried)
                    << seen[i].call << " in phase " << static_cast<int>(phase);
            }
        }
        EXPECT_GT(calls, 0) << "phase " << static_cast<int>(phase);
    }

    std::vector<Seen> seen;
};

TEST_F(QuickWayInTest, APlayerWhoDoesNothingSeesTheWholeShow) {
    LoadWatching([](const RecordingEffects::Call&) {});
    for (const Phase phase : {Phase::Title, Phase::PlayerList, Phase::Shuffle, Phase::Deal}) {
        ExpectPhase(phase, false);
    }
}

// A key at the title hurries the rest of it and the first shuffling message;
// the player list and the deal itself keep their pace, and the key reaches no
// window.
TEST_F(QuickWayInTest, AKeyAtTheTitleSkipsItAndTheShufflingMessage) {
    std::optional<std::size_t> pressedAt;
    LoadWatching([&](const RecordingEffects::Call& call) {
        if (!pressedAt && PhaseNow() == Phase::Title && call.text == "message2.wav") {
            pressedAt = seen.size();
            QTest::keyClick(Find<QDialog>("frmTitle"), Qt::Key_Space);
        }
    });
    ASSERT_TRUE(pressedAt);
    ExpectPhase(Phase::Title, true, *pressedAt);
    ExpectPhase(Phase::PlayerList, false);
    ExpectPhase(Phase::Shuffle, true);
    ExpectPhase(Phase::Deal, false);
    EXPECT_TRUE(window->board().gblGameInProgress);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
}

// A click on the board while the cards are shuffled skips the message's
// rest, and is no click on the dealt board.
TEST_F(QuickWayInTest, AClickDuringTheShufflingMessageSkipsItsRest) {
    std::optional<std::size_t> clickedAt;
    LoadWatching([&](const RecordingEffects::Call& call) {
        if (!clickedAt && PhaseNow() == Phase::Shuffle && call.seconds == 0.1f) {
            clickedAt = seen.size();
            QTest::mouseClick(&window->surface(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 60));
        }
    });
    ASSERT_TRUE(clickedAt);
    ExpectPhase(Phase::Title, false);
    ExpectPhase(Phase::Shuffle, true, *clickedAt);
    ExpectPhase(Phase::Deal, false);
    EXPECT_EQ(window->table().FailedPlayCount(), 0);
    EXPECT_EQ(window->board().gblSelectedCount, 0);
}

}  // namespace
}  // namespace zandrel::testing::quick_way_in

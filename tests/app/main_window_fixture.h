#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/game_table.h"
#include "app/main_window.h"
#include "common/random_source.h"
#include "support/recording_desktop.h"
#include "support/recording_effects.h"

namespace zandrel::testing {

// A main window on the offscreen platform, with recorded effects, a fixed
// shuffle and its own temporary folders.
class MainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs the start-up order through to the first deal, for a player who has
    // asked not to see the quick start.
    void LoadWithSound(bool soundOn);
    // The same for a player with these three preferences.
    void LoadWithPreferences(bool soundOn, bool showInstructions, bool handPopups);
    // The roster those loads choose from: one player with these preferences.
    void WriteRosterOfOne(bool soundOn, bool showInstructions, bool handPopups);

    // Loads, then lays the board written as text (see BoardFromText) in place of
    // the dealt one, at the window's own geometry, and forgets the recorded calls.
    void LoadBoard(std::string_view rows, bool soundOn = true);
    // Lays the board written as text in place of the one on the window.
    void LayBoard(std::string_view rows);

    // The help as the build lays it beside the program, copied into the game's folder.
    void InstallHelp();

    // Where to click to hit a card: inside its top strip, which shows even when covered;
    // in the table's layout, which LeftClickAt takes through its transform to the window.
    QPoint PointOn(CardId card) const;
    void LeftClick(CardId card);
    void LeftClickAt(QPoint point);
    void RightClick();

    // Runs `press` on the next modal window once it has come in (for buttons of
    // dialogs shown with exec()); with `arrivals` above 1, on the window that comes
    // in after that many others. A test's waiting presses end with the test.
    void WhenModalShows(std::function<void(QWidget&)> press, int arrivals = 1);
    // How many window movements that bring a window in have ended so far.
    int SlidesIn() const;

    static constexpr const char* kPlayerName = "Tester";

    template <typename T>
    T* Find(const char* name) {
        return window->findChild<T*>(name);
    }

    QTemporaryDir folder;
    RecordingEffects effects;
    RecordingDesktop desktop;
    SeededRandom random{42};
    int programEnds = 0;
    std::unique_ptr<MainWindow> window;

  private:
    std::vector<std::unique_ptr<QTimer>> polls_;
};

}  // namespace zandrel::testing

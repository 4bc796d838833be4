#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "app/main_window.h"
#include "shell/random_source.h"
#include "support/recording_effects.h"

namespace zandrel::testing {

// A main window on the offscreen platform, with recorded effects, a fixed
// shuffle and its own temporary folders.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        window = std::make_unique<MainWindow>(MainWindowServices{
            effects, random, folder.path() + "/", folder.path() + "/", [this] { ++programEnds; }});
    }

    // Runs the start-up order through to the first deal.
    void LoadWithSound(bool soundOn) {
        window->player().gblSoundOn = soundOn;
        ASSERT_TRUE(window->Load());
    }

    template <typename T>
    T* Find(const char* name) {
        return window->findChild<T*>(name);
    }

    QTemporaryDir folder;
    RecordingEffects effects;
    SeededRandom random{42};
    int programEnds = 0;
    std::unique_ptr<MainWindow> window;
};

}  // namespace zandrel::testing

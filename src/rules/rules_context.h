#pragma once

#include <functional>
#include <string>

#include "shell/effects.h"

namespace zandrel {

// What the rules reach outside the board: the sounds (only while the player has
// sound on), the message about jokers, and the main window's count of failed
// actions, which opens the quick start after three in a row.
struct RulesContext {
    Effects& effects;
    bool soundOn = true;
    std::function<void()> countFailedPlay;

    void PlaySound(const std::string& fileName) const {
        if (soundOn) {
            effects.PlaySoundEffect(fileName, SoundMode::ToEnd);
        }
    }
    void CountFailedPlay() const {
        if (countFailedPlay) {
            countFailedPlay();
        }
    }
};

}  // namespace zandrel

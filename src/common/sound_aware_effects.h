#pragma once

#include <functional>
#include <string>

#include "common/effects.h"

namespace zandrel {

// The effects seam as the game's windows reach it, knowing whether the player's
// sound is on. The seam's own calls pass through unchanged, so a sound the program
// plays whatever the switch (a click as a window opens) still plays; the sounds
// that hang on the switch go through the two calls of their own.
class SoundAwareEffects final : public Effects {
  public:
    // `soundOn` is asked at every call, so a switch turned meanwhile counts at once.
    SoundAwareEffects(Effects& effects, std::function<bool()> soundOn);

    bool SoundOn() const { return soundOn_(); }
    // Played only while the player's sound is on.
    void PlayIfSoundOn(const std::string& fileName, SoundMode mode = SoundMode::ToEnd);
    // Played to its end while the sound is on; with the sound off a wait of
    // `silentSeconds` keeps the sequence at about the same pace.
    void PlayOrWait(const std::string& fileName, float silentSeconds);

    void PlaySoundEffect(const std::string& fileName, SoundMode mode) override;
    void PlayTransitionSound(const std::string& fileName) override;
    void WaitSeconds(float seconds) override;
    MessageAnswer ShowMessage(const MessageRequest& request) override;

  private:
    Effects& effects_;
    std::function<bool()> soundOn_;
};

}  // namespace zandrel

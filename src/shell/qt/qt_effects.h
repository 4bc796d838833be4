#pragma once

#include <QString>
#include <functional>

#include "common/effects.h"
#include "shell/qt/paced_wait.h"
#include "shell/qt/sound_engine.h"

namespace zandrel {

// The real sounds, waits and message boxes. Sounds come from the program folder;
// every wait lets the windows keep painting.
class QtEffects : public Effects {
  public:
    // Waits the given number of milliseconds.
    using Pause = std::function<void(int milliseconds)>;

    explicit QtEffects(const QString& programFolder, Pause pause = PauseWhilePainting,
                       SoundEngine::Device device = SoundEngine::Device::Default);

    void PlaySoundEffect(const std::string& fileName, SoundMode mode) override;
    void PlayTransitionSound(const std::string& fileName) override;
    void WaitSeconds(float seconds) override;
    MessageAnswer ShowMessage(const MessageRequest& request) override;

    const SoundEngine& sounds() const { return sounds_; }

  private:
    SoundEngine sounds_;
    Pause pause_;
};

}  // namespace zandrel

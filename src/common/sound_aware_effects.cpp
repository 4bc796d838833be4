/*
 * Wraps another Effects object: two calls ask the sound switch first and then play, wait or do
 * nothing, while the four overrides hand their arguments straight on.
 */
#include "common/sound_aware_effects.h"

#include <utility>

namespace zandrel {

// The wrapped object is held by reference, so it must outlive this one; soundOn must hold a
// callable, since SoundOn calls it with no check.
SoundAwareEffects::SoundAwareEffects(Effects& effects, std::function<bool()> soundOn)
    : effects_(effects), soundOn_(std::move(soundOn)) {}

void SoundAwareEffects::PlayIfSoundOn(const std::string& fileName, SoundMode mode) {
    if (SoundOn()) {
        effects_.PlaySoundEffect(fileName, mode);
    }
}

void SoundAwareEffects::PlayOrWait(const std::string& fileName, float silentSeconds) {
    if (SoundOn()) {
        effects_.PlaySoundEffect(fileName, SoundMode::ToEnd);
    } else {
        effects_.WaitSeconds(silentSeconds);
    }
}

void SoundAwareEffects::PlaySoundEffect(const std::string& fileName, SoundMode mode) {
    effects_.PlaySoundEffect(fileName, mode);
}

void SoundAwareEffects::PlayTransitionSound(const std::string& fileName) {
    effects_.PlayTransitionSound(fileName);
}

void SoundAwareEffects::WaitSeconds(float seconds) {
    effects_.WaitSeconds(seconds);
}

MessageAnswer SoundAwareEffects::ShowMessage(const MessageRequest& request) {
    return effects_.ShowMessage(request);
}

}  // namespace zandrel

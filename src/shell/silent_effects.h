#pragma once

#include "shell/effects.h"

namespace zandrel {

// Effects for play without a window (the simulator, the benchmarks): nothing is
// heard, nothing waits, every message is taken as read.
class SilentEffects : public Effects {
  public:
    void PlaySoundEffect(const std::string&, SoundMode) override {}
    void PlayTransitionSound(const std::string&) override {}
    void WaitSeconds(float) override {}
    MessageAnswer ShowMessage(const MessageRequest&) override { return MessageAnswer::Ok; }
};

}  // namespace zandrel

#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "common/effects.h"

namespace zandrel::testing {

// Records every sound, wait and message in the order they came, and answers
// message boxes from a script (OK, or the default button, when the script runs out).
class RecordingEffects : public Effects {
  public:
    struct Call {
        enum class Kind { Sound, TransitionSound, Wait, Message };
        Kind kind = Kind::Sound;
        std::string text;  // sound file, or message text
        SoundMode mode = SoundMode::ToEnd;
        float seconds = 0;
        MessageRequest message;

        std::string Describe() const;
    };

    void PlaySoundEffect(const std::string& fileName, SoundMode mode) override;
    void PlayTransitionSound(const std::string& fileName) override;
    void WaitSeconds(float seconds) override;
    MessageAnswer ShowMessage(const MessageRequest& request) override;

    // Runs after every recorded call, for tests that act in the middle of a sequence.
    std::function<void(const Call&)> onCall;

    void AnswerNext(MessageAnswer answer) { answers_.push_back(answer); }
    void Clear() { calls_.clear(); }

    const std::vector<Call>& calls() const { return calls_; }
    // Sounds (plain and transition), in order.
    std::vector<std::string> Sounds() const;
    // How many times a window movement has played this sound.
    int TransitionsOf(const std::string& fileName) const;
    std::vector<float> Waits() const;
    std::vector<MessageRequest> Messages() const;
    // One line per call ("sound deal.wav", "wait 0.05", "message Title: text"),
    // for asserting the exact order of a whole sequence.
    std::vector<std::string> Script() const;

  private:
    void Record(const Call& call);

    std::vector<Call> calls_;
    std::deque<MessageAnswer> answers_;
};

}  // namespace zandrel::testing

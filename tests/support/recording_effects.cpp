/*
 * Turns each effect call into a Call record and appends it to one list through Record, so sounds,
 * waits and messages stay in the order they came. Nothing is played, waited for or shown. The
 * query methods return filtered copies of that list, and Script renders every entry with Describe.
 * Message answers come from a separate queue, which Clear leaves alone.
 */
#include "support/recording_effects.h"

#include <algorithm>
#include <sstream>

namespace zandrel::testing {

namespace {
// Sets only the two fields that every kind uses. The others keep their defaults until the caller
// fills them in, which has to happen before Record copies the call.
RecordingEffects::Call Make(RecordingEffects::Call::Kind kind, const std::string& text) {
    RecordingEffects::Call call;
    call.kind = kind;
    call.text = text;
    return call;
}
}  // namespace

std::string RecordingEffects::Call::Describe() const {
    std::ostringstream out;
    switch (kind) {
        case Kind::Sound:
            out << (mode == SoundMode::ToEnd ? "sound " : "sound-async ") << text;
            break;
        case Kind::TransitionSound:
            out << "transition " << text;
            break;
        case Kind::Wait:
            // Default stream formatting drops trailing zeros, so 0.05f reads "wait 0.05" and 1.0f
            // reads "wait 1".
            out << "wait " << seconds;
            break;
        case Kind::Message:
            out << "message " << message.title << ": " << message.text;
            break;
    }
    return out.str();
}

void RecordingEffects::PlaySoundEffect(const std::string& fileName, SoundMode mode) {
    Call call = Make(Call::Kind::Sound, fileName);
    call.mode = mode;
    Record(call);
}

void RecordingEffects::PlayTransitionSound(const std::string& fileName) {
    Record(Make(Call::Kind::TransitionSound, fileName));
}

void RecordingEffects::WaitSeconds(float seconds) {
    Call call = Make(Call::Kind::Wait, {});
    call.seconds = seconds;
    Record(call);
}

MessageAnswer RecordingEffects::ShowMessage(const MessageRequest& request) {
    Call call = Make(Call::Kind::Message, request.text);
    call.message = request;
    Record(call);
    // The queue is looked at after Record, so an onCall hook can still use AnswerNext to answer
    // this very message.
    if (answers_.empty()) {
        return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : request.defaultButton;
    }
    const MessageAnswer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void RecordingEffects::Record(const Call& call) {
    calls_.push_back(call);
    // The entry is stored before the hook runs, so a test inside the hook already finds it in
    // calls().
    if (onCall) {
        onCall(calls_.back());
    }
}

std::vector<std::string> RecordingEffects::Sounds() const {
    std::vector<std::string> sounds;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Sound || call.kind == Call::Kind::TransitionSound) {
            sounds.push_back(call.text);
        }
    }
    return sounds;
}

int RecordingEffects::TransitionsOf(const std::string& fileName) const {
    // The kind is compared too, so the same file played through PlaySoundEffect is not counted.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const Call& call) {
        return call.kind == Call::Kind::TransitionSound && call.text == fileName;
    }));
}

std::vector<float> RecordingEffects::Waits() const {
    std::vector<float> waits;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Wait) {
            waits.push_back(call.seconds);
        }
    }
    return waits;
}

std::vector<MessageRequest> RecordingEffects::Messages() const {
    std::vector<MessageRequest> messages;
    for (const Call& call : calls_) {
        if (call.kind == Call::Kind::Message) {
            messages.push_back(call.message);
        }
    }
    return messages;
}

std::vector<std::string> RecordingEffects::Script() const {
    std::vector<std::string> lines;
    for (const Call& call : calls_) {
        lines.push_back(call.Describe());
    }
    return lines;
}

}  // namespace zandrel::testing

#pragma once

#include <string>
#include <utility>

namespace zandrel {

enum class SoundMode { ToEnd = 0, Background = 1 };

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    std::string text;  // carriage returns break lines
    std::string title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
};

// A notice the player reads and closes with OK.
inline MessageRequest Notice(std::string text, std::string title,
                             MessageIcon icon = MessageIcon::None) {
    return {std::move(text), std::move(title), icon, MessageButtons::Ok, MessageAnswer::Ok};
}

// A question with the question icon, answered Yes or No (or Cancel), Yes the
// default unless the question says otherwise.
inline MessageRequest Question(std::string text, std::string title,
                               MessageButtons buttons = MessageButtons::YesNo,
                               MessageAnswer defaultButton = MessageAnswer::Yes) {
    return {std::move(text), std::move(title), MessageIcon::Question, buttons, defaultButton};
}

// Everything that takes time or reaches the player outside the board: sounds,
// waits and message boxes. The program plays and waits for real; tests record
// the calls, answer the boxes from a script and take no time at all.
class Effects {
  public:
    virtual ~Effects() = default;
    // File names are looked up in the program folder without regard to case; a
    // missing file is silent and costs no time.
    virtual void PlaySoundEffect(const std::string& fileName, SoundMode mode) = 0;
    // The same, always to the end, then the window catches up on its events.
    virtual void PlayTransitionSound(const std::string& fileName) = 0;
    // Lets the windows paint, sleeps, lets them paint again.
    virtual void WaitSeconds(float seconds) = 0;
    virtual MessageAnswer ShowMessage(const MessageRequest& request) = 0;
};

}  // namespace zandrel

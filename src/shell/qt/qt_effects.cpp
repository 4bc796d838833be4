#include "shell/qt/qt_effects.h"

#include <QApplication>
#include <QWidget>
#include <utility>

#include "ui/message_box.h"

namespace zandrel {

QtEffects::QtEffects(const QString& programFolder, Pause pause, SoundEngine::Device device)
    : sounds_(programFolder, device), pause_(std::move(pause)) {}

void QtEffects::PlaySoundEffect(const std::string& fileName, SoundMode mode) {
    // A skipped show is skipped in silence, not with its sounds all at once.
    if (Hurried()) {
        return;
    }
    const int milliseconds = sounds_.Play(fileName);
    // The wait is the sound's own length from when it starts to be heard, not a signal
    // from the audio device: a machine without sound keeps the same pace and never hangs.
    if (mode == SoundMode::ToEnd && milliseconds > 0) {
        pause_(milliseconds);
    }
}

void QtEffects::PlayTransitionSound(const std::string& fileName) {
    PlaySoundEffect(fileName, SoundMode::ToEnd);
    QCoreApplication::processEvents();
}

void QtEffects::WaitSeconds(float seconds) {
    QCoreApplication::processEvents();
    const int milliseconds = WaitMilliseconds(seconds);
    if (milliseconds > 0 && !Hurried()) {
        pause_(milliseconds);
        QCoreApplication::processEvents();
    }
}

MessageAnswer QtEffects::ShowMessage(const MessageRequest& request) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    return ShowMessageBox(parent, request);
}

}  // namespace zandrel

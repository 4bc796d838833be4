#include "shell/qt/sound_player.h"

#include <QAudioDevice>
#include <QDir>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include "shell/qt/wav_duration.h"

namespace zandrel {

SoundPlayer::SoundPlayer(const QString& folder) {
    // Without an audio device nothing can be heard; the files are still found and
    // measured, so the sequences keep the pace they have with sound.
    const bool canPlay = !QMediaDevices::audioOutputs().isEmpty();
    const QDir dir(folder);
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.wav")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& file : files) {
        Sound sound;
        sound.path = file.absoluteFilePath();
        sound.durationMs = WavFileDurationMilliseconds(sound.path);
        if (canPlay) {
            sound.effect = std::make_unique<QSoundEffect>();
            sound.effect->setSource(QUrl::fromLocalFile(sound.path));
        }
        // Two spellings of one name in the same folder: the first in name order wins.
        sounds_.try_emplace(file.fileName().toLower(), std::move(sound));
    }
}

SoundPlayer::~SoundPlayer() = default;

const SoundPlayer::Sound* SoundPlayer::Find(const std::string& fileName) const {
    const auto found = sounds_.find(QString::fromStdString(fileName).toLower());
    return found == sounds_.end() ? nullptr : &found->second;
}

QString SoundPlayer::PathOf(const std::string& fileName) const {
    const Sound* sound = Find(fileName);
    return sound ? sound->path : QString();
}

int SoundPlayer::DurationOf(const std::string& fileName) const {
    const Sound* sound = Find(fileName);
    return sound ? sound->durationMs : 0;
}

int SoundPlayer::Play(const std::string& fileName) {
    const Sound* sound = Find(fileName);
    if (sound == nullptr) {
        return 0;
    }
    if (playing_ != nullptr) {
        playing_->stop();
    }
    playing_ = sound->effect.get();
    if (playing_ != nullptr) {
        playing_->play();
    }
    return sound->durationMs;
}

}  // namespace zandrel

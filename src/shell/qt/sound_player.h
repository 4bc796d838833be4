#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace zandrel {

// Plays the .wav files of one folder, one sound at a time. Every file is found
// once, when the player is made, and kept loaded, so a sound starts without delay.
class SoundPlayer {
  public:
    explicit SoundPlayer(const QString& folder);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // The file's full path, whatever the case of the name asked for; empty when the
    // folder holds no such file.
    QString PathOf(const std::string& fileName) const;
    // How long the file plays, in milliseconds; 0 when it is missing.
    int DurationOf(const std::string& fileName) const;
    // Starts the sound, cutting short any sound still playing, and returns how long it
    // lasts in milliseconds. A missing file plays nothing and lasts 0. Without a working
    // audio device nothing is heard, but the length is the same.
    int Play(const std::string& fileName);

  private:
    struct Sound {
        QString path;
        int durationMs = 0;
        std::unique_ptr<QSoundEffect> effect;
    };

    const Sound* Find(const std::string& fileName) const;

    std::map<QString, Sound> sounds_;  // by file name in lower case
    QSoundEffect* playing_ = nullptr;
};

}  // namespace zandrel

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "shell/wav_reader.h"

namespace zandrel {

// The .wav files of one folder, every one decoded into memory once, so that playing a
// sound never waits for the disk.
class SoundLibrary {
  public:
    SoundLibrary() = default;
    // Reads every .wav file of `folder`. A file that cannot be read or decoded is left
    // out, as if it were missing; a folder that cannot be read gives an empty library.
    static SoundLibrary LoadFolder(const std::string& folder);

    // The sound of that file name, whatever the case of its letters; null when the
    // folder holds no such sound.
    std::shared_ptr<const PcmSound> Find(std::string_view fileName) const;
    std::size_t Size() const { return sounds_.size(); }

    // The format that lets most sounds play unconverted: the rate most of them share
    // (44100 Hz when there are none) and the most channels any of them has, at most two.
    struct Format {
        int sampleRate = 44100;
        int channels = 1;
    };
    Format CommonFormat() const;

  private:
    std::map<std::string, std::shared_ptr<const PcmSound>> sounds_;  // by name in lower case
};

}  // namespace zandrel

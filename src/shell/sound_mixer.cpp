#include "shell/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zandrel {
namespace {

// Long enough to soften a cut into silence, too short to be heard as a fade.
constexpr double kFadeSeconds = 0.002;

// One channel of one frame of the sound, spread over or folded into the output's
// channels: a mono sound fills every channel, a sound with more channels than the
// output is folded to mono, and channels the sound lacks stay silent.
float Channel(const PcmSound& sound, std::size_t frame, int channel, int outputChannels) {
    const float* samples = &sound.samples[frame * static_cast<std::size_t>(sound.channels)];
    if (sound.channels == 1) {
        return samples[0];
    }
    if (outputChannels == 1) {
        float sum = 0;
        for (int c = 0; c < sound.channels; ++c) {
            sum += samples[c];
        }
        return sum / static_cast<float>(sound.channels);
    }
    return channel < sound.channels ? samples[channel] : 0.0f;
}

}  // namespace

void SoundMixer::SetOutput(int sampleRate, int channels) {
    const std::lock_guard lock(mutex_);
    rate_ = std::max(1, sampleRate);
    channels_ = std::max(1, channels);
}

int SoundMixer::FadeFrames() const {
    return std::max(1, static_cast<int>(std::lround(kFadeSeconds * rate_)));
}

std::uint64_t SoundMixer::Play(std::shared_ptr<const PcmSound> sound) {
    const std::lock_guard lock(mutex_);
    if (playing_.sound) {
        fading_ = std::move(playing_);
        fading_.fadeLeft = FadeFrames();
    }
    playing_ = Voice{std::move(sound), 0.0, ++starts_, 0};
    return starts_;
}

void SoundMixer::Stop() {
    const std::lock_guard lock(mutex_);
    playing_ = Voice{};
    fading_ = Voice{};
}

bool SoundMixer::MixFrame(Voice& voice, float* frame, float gain) const {
    const PcmSound& sound = *voice.sound;
    const std::size_t frames = sound.Frames();
    const auto index = static_cast<std::size_t>(voice.position);
    if (index >= frames) {
        return false;
    }
    // Between two frames of a sound of another rate, the straight line joining them.
    const auto fraction = static_cast<float>(voice.position - static_cast<double>(index));
    const std::size_t next = std::min(index + 1, frames - 1);
    for (int c = 0; c < channels_; ++c) {
        const float here = Channel(sound, index, c, channels_);
        const float there = fraction > 0 ? Channel(sound, next, c, channels_) : here;
        frame[c] += gain * (here + fraction * (there - here));
    }
    voice.position += static_cast<double>(sound.sampleRate) / rate_;
    return true;
}

bool SoundMixer::Silent() {
    const std::lock_guard lock(mutex_);
    return !playing_.sound && !fading_.sound;
}

std::uint64_t SoundMixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    const std::lock_guard lock(mutex_);
    std::uint64_t started = 0;
    const std::size_t frames = out.size() / static_cast<std::size_t>(channels_);
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = &out[f * static_cast<std::size_t>(channels_)];
        if (fading_.sound) {
            const float gain = static_cast<float>(fading_.fadeLeft) / FadeFrames();
            if (!MixFrame(fading_, frame, gain) || --fading_.fadeLeft == 0) {
                fading_ = Voice{};
            }
        }
        if (playing_.sound) {
            if (playing_.position == 0) {
                started = playing_.start;
            }
            if (!MixFrame(playing_, frame, 1.0f)) {
                playing_ = Voice{};
            }
        }
    }
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
    return started;
}

}  // namespace zandrel

/*
 * Supplies the building blocks for the sounds: time conversion, noise, a sine oscillator, two
 * filters, envelopes, mixing and the final levelling. The generators and filters return one sample
 * per call and keep their history in members, so a call skipped or repeated alters everything
 * after it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace zandrel::sounds {

int SampleCount(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

double TimeOf(int sampleIndex) {
    return static_cast<double>(sampleIndex) / kSampleRate;
}

double Noise::Next() {
    // xorshift32: tiny, fast and identical everywhere, unlike the standard distributions.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state is never zero, since xorshift maps only zero to zero and the constructor replaces
    // a zero seed. Dividing by half of the 32-bit range gives 0 to 2, shifted to -1 to 1.
    return static_cast<double>(state_) / 2147483647.5 - 1.0;
}

double Oscillator::Next(double hz) {
    const double value = std::sin(phase_);
    // The step is added after the value is taken, so a new oscillator starts at exactly 0.
    // Wrapping at a full turn keeps the phase small and precise.
    phase_ = std::fmod(phase_ + 2.0 * kPi * hz / kSampleRate, 2.0 * kPi);
    return value;
}

double BandPass::Next(double input, double centreHz, double q) {
    // The coefficients are worked out on each call because the centre may have moved. A larger q
    // narrows the band; it must not be zero.
    const double w0 = 2.0 * kPi * centreHz / kSampleRate;
    const double alpha = std::sin(w0) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = alpha / a0;
    const double b2 = -alpha / a0;
    const double a1 = -2.0 * std::cos(w0) / a0;
    const double a2 = (1.0 - alpha) / a0;
    const double output = b0 * input + b2 * x2_ - a1 * y1_ - a2 * y2_;
    // The older values must be shifted first, or the newest would overwrite both.
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return output;
}

double LowPass::Next(double input, double cutoffHz) {
    // The share of the remaining distance covered per sample: about 0.12 at 900 Hz.
    const double k = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    y_ += k * (input - y_);
    return y_;
}

double Glide(double from, double to, double t, double seconds) {
    const double progress = std::clamp(t / seconds, 0.0, 1.0);
    // Equal times give equal ratios, so halfway from 380 to 900 is about 585, not 640. Both ends
    // must be positive.
    return from * std::pow(to / from, progress);
}

double Strike(double t, double attack, double tau) {
    if (t < attack) {
        return t / attack;
    }
    return std::exp(-(t - attack) / tau);
}

void MixAt(Samples& into, const Samples& part, double atSeconds, double gain) {
    const auto start = static_cast<std::size_t>(SampleCount(atSeconds));
    if (into.size() < start + part.size()) {
        into.resize(start + part.size(), 0.0f);
    }
    for (std::size_t i = 0; i < part.size(); ++i) {
        into[start + i] += static_cast<float>(gain * part[i]);
    }
}

void Finish(Samples& samples, double peak, double fadeInSeconds, double fadeOutSeconds) {
    float loudest = 0;
    for (float s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    // A silent buffer is left as it is, since scaling it would divide by zero.
    if (loudest > 0) {
        const auto scale = static_cast<float>(peak / loudest);
        for (float& s : samples) {
            s *= scale;
        }
    }
    const int n = static_cast<int>(samples.size());
    // The limit keeps a ramp inside a buffer shorter than the fade. An empty buffer gives ramps of
    // length 0, so the loops do not run.
    const int fadeIn = std::min(n, SampleCount(fadeInSeconds));
    const int fadeOut = std::min(n, SampleCount(fadeOutSeconds));
    // Raised-cosine ramps: smooth at both ends of the ramp, so they add no click of their own.
    for (int i = 0; i < fadeIn; ++i) {
        samples[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeIn));
    }
    for (int i = 0; i < fadeOut; ++i) {
        samples[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / fadeOut));
    }
}

}  // namespace zandrel::sounds

/*
 * Finds known sounds in a recording in two steps. FindOnsets scans for rough starting points, and
 * Locate slides the expected sound around one of them and keeps the position with the highest
 * correlation. Positions are sample indexes, so the limits in milliseconds are converted with the
 * sample rate first.
 */
#include "burst_analysis.h"

#include <algorithm>
#include <cmath>

namespace zandrel::harness {
namespace {

// Levels between kQuiet and kLoud neither start a sound nor count as silence, so a wavering tail
// does not trigger a second onset.
constexpr double kLoud = 0.05;   // well below the peak of every game sound
constexpr double kQuiet = 0.01;  // the faded end of one
constexpr double kQuietMilliseconds = 3;
constexpr double kLookBackMilliseconds = 20;
constexpr double kLookAheadMilliseconds = 2;
constexpr double kAlignMilliseconds = 30;

std::vector<float> Mono(const PcmSound& sound) {
    std::vector<float> mono(sound.Frames());
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < sound.channels; ++c) {
            sum += sound.samples[f * static_cast<std::size_t>(sound.channels) +
                                 static_cast<std::size_t>(c)];
        }
        mono[f] = sum / static_cast<float>(sound.channels);
    }
    return mono;
}

double Correlation(const std::vector<float>& samples, std::size_t at,
                   const std::vector<float>& sound, std::size_t length) {
    double both = 0, heard = 0, played = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Past its end the recording counts as silence, which lowers the likeness. The sound has
        // no such guard, so length must not exceed its size.
        const double x = at + i < samples.size() ? samples[at + i] : 0.0;
        const double y = sound[i];
        both += x * y;
        heard += x * x;
        played += y * y;
    }
    if (heard <= 0 || played <= 0) {
        return 0;
    }
    // Dividing by both energies cancels loudness: at half volume the product sum halves, and so
    // does the root.
    return both / std::sqrt(heard * played);
}

}  // namespace

std::vector<std::size_t> FindOnsets(const std::vector<float>& samples, int sampleRate) {
    const auto quietRun = static_cast<std::size_t>(kQuietMilliseconds * sampleRate / 1000);
    std::vector<std::size_t> onsets;
    std::size_t quietFor = 0;
    bool armed = true;  // the recording starts in silence
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double level = std::fabs(samples[i]);
        // One louder sample restarts the count. At 44100 Hz the run is 132 samples, so the brief
        // zero crossings of a wave do not pass for silence.
        quietFor = level < kQuiet ? quietFor + 1 : 0;
        if (quietFor >= quietRun) {
            armed = true;
        } else if (armed && level >= kLoud) {
            onsets.push_back(i);
            armed = false;
        }
    }
    return onsets;
}

Match Locate(const std::vector<float>& samples, std::size_t near, const PcmSound& sound,
             std::size_t length) {
    const std::vector<float> mono = Mono(sound);
    const int rate = sound.sampleRate;
    const auto back = static_cast<std::size_t>(kLookBackMilliseconds * rate / 1000);
    const auto ahead = static_cast<std::size_t>(kLookAheadMilliseconds * rate / 1000);
    const std::size_t compared = std::min(length, mono.size());
    const std::size_t aligned =
        std::min(compared, static_cast<std::size_t>(kAlignMilliseconds * rate / 1000));
    Match best;
    // Lower than any correlation can be, so the first position tried is always taken.
    best.likeness = -2;
    // The test keeps the unsigned subtraction from wrapping near the start. At 44100 Hz, an onset
    // at 10000 is searched from 9118 to 10088.
    for (std::size_t at = near > back ? near - back : 0; at <= near + ahead; ++at) {
        const double likeness = Correlation(samples, at, mono, aligned);
        if (likeness > best.likeness) {
            best = {at, likeness};
        }
    }
    // The search compares at most the first 30 ms to stay cheap; the reported likeness covers the
    // full compared length at the chosen position.
    best.likeness = Correlation(samples, best.start, mono, compared);
    return best;
}

}  // namespace zandrel::harness

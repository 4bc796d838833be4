/*
 * Renders the game's sounds from formulas, one function per sound, and lists them in a table of
 * file names and functions. A recipe sizes its buffer, fills it sample by sample from oscillators
 * or filtered noise shaped by an envelope, and passes it to Finish, which sets the final peak and
 * fades the ends. Levels inside a recipe therefore matter only relative to each other.
 * Oscillators, filters and noise keep state between samples, so they live outside the loop and
 * must be advanced exactly once per sample.
 */
#include "sound_recipes.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace zandrel::sounds {
namespace {

// A tone with a few overtones, each given as (frequency ratio, level).
double Voiced(Oscillator* partials, const std::vector<std::pair<double, double>>& mix, double hz) {
    // The caller must supply at least as many oscillators as mix has entries. Each overtone needs
    // its own, because a shared one would be advanced several times per sample and lose its pitch.
    double value = 0;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        value += mix[i].second * partials[i].Next(hz * mix[i].first);
    }
    return value;
}

// A single bell-like note: inharmonic partials that die away at different speeds.
Samples BellNote(double hz, double seconds, double brightness) {
    Samples out(SampleCount(seconds));
    Oscillator p[4];
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The higher partials die first, so the note starts bright and ends nearly pure: after 0.1
        // s the fundamental is still at about 0.76 of its peak, the 5.40 partial at about 0.14 of
        // its own. Brightness scales only the two inharmonic partials and leaves the octave alone.
        const double v = p[0].Next(hz) * Strike(t, 0.002, 0.35) +
                         0.5 * brightness * p[1].Next(hz * 2.76) * Strike(t, 0.002, 0.12) +
                         0.25 * brightness * p[2].Next(hz * 5.40) * Strike(t, 0.001, 0.05) +
                         0.3 * p[3].Next(hz * 2.0) * Strike(t, 0.002, 0.22);
        out[i] = static_cast<float>(v);
    }
    return out;
}

// A soft sung note: a gentle attack, a little warmth from the second harmonic.
Samples SoftNote(double hz, double seconds, double tau) {
    Samples out(SampleCount(seconds));
    Oscillator p[3];
    const std::vector<std::pair<double, double>> mix = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The pitch swings by 0.6 percent five times a second, so 392 Hz moves between about 389.6
        // and 394.4. Scaling hz before the mix keeps the overtones in tune with the fundamental.
        const double vibrato = 1.0 + 0.006 * std::sin(2.0 * kPi * 5.0 * t);
        out[i] = static_cast<float>(Voiced(p, mix, hz * vibrato) * Strike(t, 0.025, tau));
    }
    return out;
}

// The order of the arguments decides whether the pop rises or falls; Bloop and Bloop2 are the same
// sound with the two ends swapped.
Samples Pop(double fromHz, double toHz) {
    const double seconds = 0.09;
    Samples out(SampleCount(seconds));
    Oscillator body, overtone;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The glide ends at 60 ms and Glide then holds toHz, so the last 30 ms stay at the final
        // pitch while the envelope dies away.
        const double hz = Glide(fromHz, toHz, t, 0.06);
        const double v = body.Next(hz) + 0.15 * overtone.Next(hz * 2.0);
        out[i] = static_cast<float>(v * Strike(t, 0.004, 0.025));
    }
    Finish(out, 0.55, 0.001, 0.01);
    return out;
}

Samples Deal() {
    // The snap of a card landing: a burst of bright noise over a tiny knock of the table.
    Samples out(SampleCount(0.055));
    Noise noise(11);
    BandPass crack;
    Oscillator knock;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The noise decays twice as fast as the knock, 6 ms against 12 ms, so the snap is heard
        // first and the low thump is what remains.
        const double snap = crack.Next(noise.Next(), 3200.0, 0.9) * Strike(t, 0.0006, 0.006);
        const double body = knock.Next(Glide(260.0, 150.0, t, 0.03)) * Strike(t, 0.001, 0.012);
        out[i] = static_cast<float>(snap + 0.35 * body);
    }
    Finish(out, 0.7, 0.0005, 0.01);
    return out;
}

Samples Ding() {
    Samples out = BellNote(1318.5, 0.65, 1.0);  // E6
    // The second bell is an octave higher and starts together with the first. It is also shorter,
    // 0.5 s against 0.65 s, so mixing it in does not lengthen the sound.
    MixAt(out, BellNote(2637.0, 0.5, 0.4), 0.0, 0.18);
    Finish(out, 0.6, 0.001, 0.06);
    return out;
}

Samples Error() {
    // A low buzz with its edges rounded off, so it scolds without startling.
    const double seconds = 0.28;
    Samples out(SampleCount(seconds));
    Oscillator p[4];
    LowPass soften;
    // Odd harmonics at roughly one over their number are the start of a square wave, which gives
    // the buzz. The low-pass filter then dulls the upper ones.
    const std::vector<std::pair<double, double>> mix = {
        {1.0, 1.0}, {3.0, 0.33}, {5.0, 0.2}, {7.0, 0.14}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double wobble = 1.0 + 0.015 * std::sin(2.0 * kPi * 14.0 * t);
        const double v = soften.Next(Voiced(p, mix, 98.0 * wobble), 900.0);
        // Rises over 15 ms, holds full level until 0.2 s, then decays. At 0.28 s about 7 percent
        // is left, which the fade in Finish takes down to zero.
        const double level =
            std::min(1.0, t / 0.015) * (t > 0.2 ? std::exp(-(t - 0.2) / 0.03) : 1.0);
        out[i] = static_cast<float>(v * level);
    }
    Finish(out, 0.3, 0.005, 0.03);
    return out;
}

Samples Bloop2() {
    return Pop(380.0, 900.0);
}

Samples Bloop() {
    return Pop(900.0, 380.0);
}

Samples Score() {
    // Two bright notes a fifth apart: the goal reached.
    auto note = [](double hz, double seconds) {
        Samples out(SampleCount(seconds));
        Oscillator p[3];
        const std::vector<std::pair<double, double>> mix = {{1.0, 1.0}, {2.0, 0.4}, {3.0, 0.2}};
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = TimeOf(static_cast<int>(i));
            out[i] = static_cast<float>(Voiced(p, mix, hz) * Strike(t, 0.004, 0.09));
        }
        return out;
    };
    Samples out = note(1046.5, 0.13);           // C6
    // The second note enters at 0.11 s while the first still has 20 ms to run, so there is no gap
    // between them. MixAt extends the buffer to 0.35 s.
    MixAt(out, note(1568.0, 0.24), 0.11, 1.0);  // G6
    Finish(out, 0.6, 0.001, 0.04);
    return out;
}

Samples ButtonUp() {
    // A muted thud with a faint tick on top: heard after every removal, so it stays short.
    Samples out(SampleCount(0.1));
    Oscillator thud;
    Noise noise(23);
    BandPass tick;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The pitch drops an octave within 60 ms, but the 22 ms decay means most of the thud is
        // heard while it is still falling.
        const double body = thud.Next(Glide(170.0, 85.0, t, 0.06)) * Strike(t, 0.002, 0.022);
        const double click = tick.Next(noise.Next(), 1800.0, 2.0) * Strike(t, 0.0005, 0.003);
        out[i] = static_cast<float>(body + 0.5 * click);
    }
    Finish(out, 0.6, 0.0008, 0.02);
    return out;
}

Samples ColumnGone() {
    // Air rushing past: filtered noise sweeping up and away.
    const double seconds = 0.42;
    Samples out(SampleCount(seconds));
    Noise noise(37);
    BandPass band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double centre = Glide(350.0, 4200.0, t, seconds);
        // Half a sine wave is zero at both ends and highest in the middle, at 0.21 s, where the
        // band is centred near 1212 Hz. Using it squared below makes the rise and fall gentler.
        const double swell = std::sin(kPi * t / seconds);
        out[i] = static_cast<float>(band.Next(noise.Next(), centre, 2.5) * swell * swell);
    }
    Finish(out, 0.55, 0.01, 0.03);
    return out;
}

Samples Nervous() {
    // A tone that loses its nerve: it wavers as it sinks.
    const double seconds = 0.5;
    Samples out(SampleCount(seconds));
    Oscillator p[3];
    const std::vector<std::pair<double, double>> mix = {{1.0, 1.0}, {2.0, 0.2}, {3.0, 0.1}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double waver = 1.0 + 0.05 * std::sin(2.0 * kPi * 9.0 * t);
        // The waver multiplies the sinking pitch, so its width shrinks with it: 5 percent is 38 Hz
        // at the start and about 15 Hz at the end.
        const double hz = Glide(760.0, 290.0, t, seconds) * waver;
        // The level falls only to 0.4 by the end, so the tone is still sounding when the 60 ms
        // fade in Finish closes it.
        const double level = std::min(1.0, t / 0.02) * (1.0 - 0.6 * t / seconds);
        out[i] = static_cast<float>(Voiced(p, mix, hz) * level);
    }
    Finish(out, 0.38, 0.005, 0.06);
    return out;
}

Samples Lost() {
    // A falling minor phrase: G, F, E flat, and a long low C.
    Samples out;
    // Each pair is a pitch and a start time. The notes last 0.3 s but start 0.2 s apart, so each
    // overlaps the next by 0.1 s. The buffer starts empty and MixAt grows it.
    const std::pair<double, double> notes[] = {{392.0, 0.0}, {349.2, 0.2}, {311.1, 0.4}};
    for (const auto& [hz, at] : notes) {
        MixAt(out, SoftNote(hz, 0.3, 0.12), at, 1.0);
    }
    // The last note is longer, slower to decay and a little louder than the others. It starts at
    // 0.6 s and brings the phrase to 1.2 s.
    MixAt(out, SoftNote(261.6, 0.6, 0.25), 0.6, 1.1);
    Finish(out, 0.55, 0.004, 0.08);
    return out;
}

Samples Won() {
    // Bells climbing a major chord, with a light tremolo so the whole thing glitters.
    Samples out;
    const double arpeggio[] = {523.3, 659.3, 784.0, 1046.5, 1318.5, 1568.0, 2093.0};
    for (std::size_t i = 0; i < std::size(arpeggio); ++i) {
        // Each note is shortened by its own start time, so they all end together at about 1.15 s:
        // the seventh starts at 0.45 s and lasts 0.70 s.
        const double at = 0.075 * static_cast<double>(i);
        MixAt(out, BellNote(arpeggio[i], 1.15 - at, 0.7), at, 0.8);
        // A quieter copy tuned 0.4 percent sharp beats against the note above, about twice a
        // second at 523.3 Hz and about eight times at 2093 Hz.
        MixAt(out, BellNote(arpeggio[i] * 1.004, 1.15 - at, 0.3), at, 0.3);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The gain swings between 0.82 and 1.0 eleven times a second. It is applied after all the
        // notes are mixed, so they pulse together instead of each from its own start.
        out[i] *= static_cast<float>(1.0 - 0.18 * (0.5 + 0.5 * std::sin(2.0 * kPi * 11.0 * t)));
    }
    Finish(out, 0.6, 0.001, 0.15);
    return out;
}

Samples UpGo() {
    const double seconds = 0.34;
    Samples out(SampleCount(seconds));
    Oscillator p[3];
    const std::vector<std::pair<double, double>> mix = {{1.0, 1.0}, {2.0, 0.3}, {3.0, 0.12}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double hz = Glide(260.0, 1560.0, t, seconds);
        // After a 30 ms rise the level grows from about 0.6 towards 1.0, so the sound gains force
        // as its pitch climbs.
        const double level = std::min(1.0, t / 0.03) * (0.6 + 0.4 * t / seconds);
        out[i] = static_cast<float>(Voiced(p, mix, hz) * level);
    }
    Finish(out, 0.4, 0.005, 0.05);
    return out;
}

Samples Wham() {
    // A drum hit: a sinking boom with a smack of noise on its front.
    Samples out(SampleCount(0.3));
    Oscillator boom;
    Noise noise(53);
    LowPass dull;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The boom reaches 48 Hz at 0.12 s and stays there; its 90 ms decay far outlasts the 25 ms
        // of the smack.
        const double body = boom.Next(Glide(140.0, 48.0, t, 0.12)) * Strike(t, 0.001, 0.09);
        const double smack = dull.Next(noise.Next(), 2500.0) * Strike(t, 0.0005, 0.025);
        out[i] = static_cast<float>(body + 0.9 * smack);
    }
    Finish(out, 0.75, 0.0008, 0.05);
    return out;
}

Samples Swish() {
    // A soft breath of air falling in pitch: heard every time a window leaves.
    const double seconds = 0.2;
    Samples out(SampleCount(seconds));
    Noise noise(71);
    BandPass band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double centre = Glide(2600.0, 700.0, t, seconds);
        // The power of 0.6 moves the peak of the half sine forward: it comes where (t / seconds)
        // to the 0.6 equals 0.5, about 63 ms into the 200, so the breath swells quickly and trails
        // off slowly.
        const double swell = std::sin(kPi * std::pow(t / seconds, 0.6));
        out[i] = static_cast<float>(band.Next(noise.Next(), centre, 1.8) * swell);
    }
    Finish(out, 0.4, 0.01, 0.03);
    return out;
}

Samples Click() {
    // A crisp, high switch click.
    Samples out(SampleCount(0.03));
    Oscillator tone;
    Noise noise(89);
    BandPass band;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        const double ping = tone.Next(2400.0) * Strike(t, 0.0004, 0.004);
        // The filtered noise lasts a fraction of the ping's time and only sharpens its front.
        const double tick = band.Next(noise.Next(), 5000.0, 1.5) * Strike(t, 0.0002, 0.0015);
        out[i] = static_cast<float>(ping + tick);
    }
    Finish(out, 0.5, 0.0003, 0.006);
    return out;
}

Samples WoodClick() {
    // A lower, hollow knock, like a wooden key, to tell it from the switch click.
    Samples out(SampleCount(0.045));
    Oscillator low, high;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = TimeOf(static_cast<int>(i));
        // The second tone is about 1.58 times the first, not a whole multiple, so the two do not
        // fuse into one musical note.
        const double v = low.Next(880.0) * Strike(t, 0.0005, 0.009) +
                         0.5 * high.Next(1390.0) * Strike(t, 0.0005, 0.005);
        out[i] = static_cast<float>(v);
    }
    Finish(out, 0.5, 0.0005, 0.008);
    return out;
}

}  // namespace

const std::vector<SoundRecipe>& GameSounds() {
    // Built on the first call and shared by later ones. It holds function pointers, so a sound is
    // rendered only when its make is called, and again on each call.
    static const std::vector<SoundRecipe> sounds = {
        {"deal.wav", Deal},         {"ding.wav", Ding},          {"Error.wav", Error},
        {"Bloop2.wav", Bloop2},     {"Bloop.wav", Bloop},        {"scor1.wav", Score},
        {"buttup.wav", ButtonUp},   {"ColGone.wav", ColumnGone}, {"Nervous.wav", Nervous},
        {"Schz.wav", Lost},         {"Shim.wav", Won},           {"UpGo4.wav", UpGo},
        {"TWham.wav", Wham},        {"message2.wav", Swish},     {"ClickBg.wav", Click},
        {"bgclick.wav", WoodClick},
    };
    return sounds;
}

}  // namespace zandrel::sounds

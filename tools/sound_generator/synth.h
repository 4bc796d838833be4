#pragma once

#include <cstdint>
#include <vector>

namespace zandrel::sounds {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

int SampleCount(double seconds);
double TimeOf(int sampleIndex);

// Repeatable white noise in [-1, 1]: the same seed gives the same sounds on every
// machine, so a rebuild never changes a file.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    double Next();

  private:
    std::uint32_t state_;
};

// A sine whose frequency may change from sample to sample without jumps in phase.
class Oscillator {
  public:
    double Next(double hz);

  private:
    double phase_ = 0;
};

// Resonant filter (two poles, two zeros) whose centre may move every sample.
class BandPass {
  public:
    double Next(double input, double centreHz, double q);

  private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class LowPass {
  public:
    double Next(double input, double cutoffHz);

  private:
    double y_ = 0;
};

// Exponential glide from one value to another over `seconds`.
double Glide(double from, double to, double t, double seconds);
// Rises linearly over `attack` seconds, then falls away with time constant `tau`.
double Strike(double t, double attack, double tau);

// Adds `part` into `into` starting `atSeconds` in, growing `into` when needed.
void MixAt(Samples& into, const Samples& part, double atSeconds, double gain);

// Scales to the given peak and softens both ends, so no sound starts or stops with a click.
void Finish(Samples& samples, double peak, double fadeInSeconds, double fadeOutSeconds);

}  // namespace zandrel::sounds

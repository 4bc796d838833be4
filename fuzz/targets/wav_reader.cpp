// A sound file as anyone could have replaced it. Decoding never crashes or
// reads past the bytes; a decoded sound is whole frames of finite samples in
// [-1, 1] with a sane format; and mixing it for an output of another rate and
// channel count renders finite samples in [-1, 1], then silence once it ends.
#include "shell/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "fuzz_check.h"
#include "shell/pcm_encoding.h"
#include "shell/sound_mixer.h"

namespace {

using namespace zandrel;

bool InRange(float sample) {
    return std::isfinite(sample) && sample >= -1.0f && sample <= 1.0f;
}

// The output's format comes from the input's last byte, so the fuzzer also
// explores the mixer's rate and channel conversions.
void SetOutputFrom(SoundMixer& mixer, const std::uint8_t* data, std::size_t size) {
    static constexpr int kRates[] = {8000, 22050, 44100, 48000, 96000};
    const std::uint8_t pick = size > 0 ? data[size - 1] : 0;
    mixer.SetOutput(kRates[pick % 5], 1 + (pick / 5) % 2);
}

void CheckMixing(const std::shared_ptr<const PcmSound>& sound, const std::uint8_t* data,
                 std::size_t size) {
    SoundMixer mixer;
    SetOutputFrom(mixer, data, size);
    FUZZ_CHECK(mixer.Play(sound) == 1, "the first start is number 1");
    std::vector<float> block(2 * 512);
    // Long enough for any sound the fuzzer can build at the lowest rate ratio,
    // bounded so that a long sound is only sampled.
    constexpr int kBlocks = 64;
    bool firstSeen = false;
    for (int i = 0; i < kBlocks; ++i) {
        const std::uint64_t started = mixer.Render(block);
        FUZZ_CHECK(started == 0 || (started == 1 && !firstSeen), "a start is seen once");
        firstSeen = firstSeen || started == 1;
        FUZZ_CHECK(std::all_of(block.begin(), block.end(), InRange),
                   "mixed samples are finite and in [-1, 1]");
    }
    FUZZ_CHECK(firstSeen, "the start shows in the first blocks");
    mixer.Stop();
    mixer.Render(block);
    FUZZ_CHECK(std::all_of(block.begin(), block.end(), [](float s) { return s == 0.0f; }),
               "a stopped mixer renders silence");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PcmSound> read = ReadWav(std::span<const unsigned char>(data, size));
    if (!read) {
        return 0;
    }
    FUZZ_CHECK(read->channels >= 1 && read->channels <= 8, "a channel count a device can take");
    FUZZ_CHECK(read->sampleRate >= 4000 && read->sampleRate <= 384000, "a plausible rate");
    FUZZ_CHECK(read->samples.size() % static_cast<std::size_t>(read->channels) == 0,
               "whole frames only");
    FUZZ_CHECK(read->samples.size() <= size, "no sample is made from nothing");
    FUZZ_CHECK(std::all_of(read->samples.begin(), read->samples.end(), InRange),
               "decoded samples are finite and in [-1, 1]");
    FUZZ_CHECK(read->DurationMilliseconds() >= 0, "a length is never negative");

    for (const PcmEncoding encoding :
         {PcmEncoding::UInt8, PcmEncoding::Int16, PcmEncoding::Int32, PcmEncoding::Float}) {
        const std::size_t head = std::min<std::size_t>(read->samples.size(), 256);
        std::vector<unsigned char> out(head * static_cast<std::size_t>(BytesPerSample(encoding)));
        EncodePcm(std::span<const float>(read->samples.data(), head), encoding, out.data());
    }
    if (read->Frames() > 0) {
        CheckMixing(std::make_shared<const PcmSound>(*read), data, size);
    }
    return 0;
}

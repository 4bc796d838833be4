#include "shell/qt/sound_engine.h"

#include "common/rounding.h"
#include "shell/qt/sound_output.h"

namespace zandrel {
namespace {

// The first sounds of the program come soon after it starts: a device that answers
// within this time plays them.
constexpr std::chrono::milliseconds kOpeningPatience{1000};

}  // namespace

SoundEngine::SoundEngine(const QString& folder, Device device)
    : prepared_(std::async(std::launch::async, [this, go = go_.get_future(),
                                                path = folder.toStdString(), device]() mutable {
          if (!go.get()) {
              return;
          }
          library_ = SoundLibrary::LoadFolder(path);
          if (device == Device::Default) {
              output_ = std::make_unique<SoundOutput>(mixer_, library_.CommonFormat());
              output_->WaitUntilSettled(kOpeningPatience);
          }
      })) {}

// A program that ends before its first window showed and before any sound (another
// copy holds the data, say) decodes nothing and opens no stream on its way out.
SoundEngine::~SoundEngine() {
    std::call_once(goGiven_, [this] { go_.set_value(false); });
    prepared_.wait();
}

void SoundEngine::Prepare() const {
    std::call_once(goGiven_, [this] { go_.set_value(true); });
}

int SoundEngine::Play(const std::string& fileName) {
    Prepare();
    prepared_.wait();
    std::shared_ptr<const PcmSound> sound = library_.Find(fileName);
    if (!sound) {
        return 0;
    }
    const int length = sound->DurationMilliseconds();
    if (!output_ || !output_->Playing()) {
        return length;
    }
    latestStart_ = mixer_.Play(std::move(sound));
    output_->Wake();
    const double untilHeard = static_cast<double>(output_->Latency().count()) / 1000.0;
    return length + static_cast<int>(RoundHalfEven(untilHeard));
}

bool SoundEngine::Audible() const {
    Prepare();
    prepared_.wait();
    return output_ && output_->Playing();
}

bool SoundEngine::StartWritten(std::uint64_t start) const {
    Prepare();
    prepared_.wait();
    return output_ && output_->LatestStartWritten() >= start;
}

}  // namespace zandrel

#include "shell/qt/sound_output.h"

#include <QDeadlineTimer>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "shell/pcm_encoding.h"
#include "shell/qt/pulse_stream.h"
#include "shell/qt/realtime_audio.h"
#include "shell/qt/sound_server_watch.h"
#include "shell/sound_mixer.h"
#include "shell/sound_server_address.h"

namespace zandrel {
namespace {

// The stream's buffer: every sound waits behind it, so it is kept short, yet long
// enough to ride out a busy machine without a gap in the sound.
constexpr int kBufferMilliseconds = 30;
// How often the buffer is topped up: several times within its length.
constexpr int kFeedMilliseconds = 3;
// How long to wait before trying the server again when its coming back cannot be seen.
constexpr std::chrono::milliseconds kRetry(2000);
// How often the server is asked for the stream's timing while it plays.
constexpr int kTimingMilliseconds = 100;
// How much silence is fed after the last sound before the stream is paused until the next
// one: longer than anything of a sound still queued on its way to the speakers.
constexpr int kSilenceBeforePauseMilliseconds = 3 * kBufferMilliseconds;
// How long closing waits for a stream to end before leaving it behind.
constexpr int kClosingPatienceMs = 2000;

// Every output is fed from one thread that lives as long as the process does, so a
// busy window never starves the stream.
QThread& AudioThread() {
    static QThread* const thread = [] {
        auto* audio = new QThread;
        audio->setObjectName(QStringLiteral("sound output"));
        QObject::connect(
            audio, &QThread::started, audio, [] { AskForRealtimeScheduling(); },
            Qt::DirectConnection);
        audio->start(QThread::TimeCriticalPriority);
        return audio;
    }();
    return *thread;
}

// The outputs open in the process. std::exit, and Qt's own exit when the display goes
// away, skip their owners' destructors: every output is closed on the way out all the
// same, so the audio thread never feeds a stream while the process tears down.
class OpenOutputs {
  public:
    static OpenOutputs& Get() {
        static OpenOutputs outputs;
        return outputs;
    }

    void CloseAllAtExit() {
        std::call_once(registered_, [] { std::atexit([] { Get().CloseAll(); }); });
    }
    void Add(SoundOutput* output) {
        const std::lock_guard lock(mutex_);
        outputs_.insert(output);
    }
    void Remove(SoundOutput* output) {
        const std::lock_guard lock(mutex_);
        outputs_.erase(output);
    }

  private:
    void CloseAll() {
        const std::lock_guard lock(mutex_);
        for (SoundOutput* output : outputs_) {
            output->Close();
        }
        outputs_.clear();
        AudioThread().quit();
        AudioThread().wait(QDeadlineTimer(kClosingPatienceMs));
    }

    std::once_flag registered_;
    std::mutex mutex_;
    std::set<SoundOutput*> outputs_;
};

// Lives on the audio thread: opens the stream, feeds it and opens it again when the
// server is lost, for as long as the program runs.
class Feeder : public QObject {
  public:
    Feeder(SoundMixer& mixer, SoundLibrary::Format wanted, SoundOutput::Status& status)
        : mixer_(mixer),
          wanted_(wanted),
          status_(status),
          feed_(this),
          timing_(this),
          serverWatch_(
              SoundServerSocket(ProcessEnvironment), kRetry, [this] { Open(); }, this) {
        feed_.setTimerType(Qt::PreciseTimer);
        feed_.setInterval(kFeedMilliseconds);
        QObject::connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
        timing_.setInterval(kTimingMilliseconds);
        QObject::connect(&timing_, &QTimer::timeout, this, [this] { stream_->AskForTiming(); });
    }

    ~Feeder() override { Close(); }

    void Open() {
        if (TryOpen()) {
            serverWatch_.Stop();
        } else {
            Close();
            serverWatch_.WaitForServer();
        }
        status_.settled = true;
    }

    void Feed() {
        if (stream_ == nullptr || (paused_ && mixer_.Silent())) {
            return;
        }
        const std::int64_t room = stream_->WritableBytes();
        if (room < 0) {
            Lose();
            return;
        }
        const std::int64_t frames = std::min(room, bufferBytes_) / bytesPerFrame_;
        if (frames > 0 && !Write(static_cast<std::size_t>(frames))) {
            Lose();
            return;
        }
        if (paused_) {
            stream_->AskForTiming();
            stream_->Resume();
            paused_ = false;
            feed_.start();
            timing_.start();
        }
        silenceFed_ = mixer_.Silent() ? silenceFed_ + frames * bytesPerFrame_ : 0;
        if (silenceFed_ >= pauseAfterBytes_) {
            Pause();
        }
        status_.latencyMicros = std::clamp<std::int64_t>(stream_->Latency().count(), 0, 1'000'000);
    }

  private:
    bool TryOpen() {
        stream_ = PulseStream::Open(wanted_.sampleRate, wanted_.channels,
                                    std::chrono::milliseconds(kBufferMilliseconds));
        if (stream_ == nullptr) {
            return false;
        }
        bytesPerFrame_ = static_cast<std::int64_t>(wanted_.channels) * BytesPerSample(kEncoding);
        bufferBytes_ = bytesPerFrame_ * wanted_.sampleRate * kBufferMilliseconds / 1000;
        pauseAfterBytes_ =
            bytesPerFrame_ * wanted_.sampleRate * kSilenceBeforePauseMilliseconds / 1000;
        paused_ = false;
        silenceFed_ = 0;
        // A sound started before the server went away is not heard late when it returns.
        mixer_.Stop();
        mixer_.SetOutput(wanted_.sampleRate, wanted_.channels);
        stream_->AskForTiming();
        Feed();
        feed_.start();
        timing_.start();
        status_.playing = true;
        return true;
    }

    bool Write(std::size_t frames) {
        mix_.resize(frames * static_cast<std::size_t>(wanted_.channels));
        const std::uint64_t started = mixer_.Render(mix_);
        bytes_.resize(mix_.size() * static_cast<std::size_t>(BytesPerSample(kEncoding)));
        EncodePcm(mix_, kEncoding, bytes_.data());
        if (!stream_->Write(bytes_.data(), bytes_.size())) {
            return false;
        }
        if (started != 0) {
            status_.startWritten = started;
        }
        return true;
    }

    // Nothing plays: neither this thread nor the server wakes for the stream until the next
    // sound, which plays on after the little silence queued when it paused.
    void Pause() {
        stream_->Pause();
        feed_.stop();
        timing_.stop();
        paused_ = true;
        silenceFed_ = 0;
    }

    // The server went away: go on in silence until it comes back.
    void Lose() {
        Close();
        serverWatch_.WaitForServer();
    }

    void Close() {
        feed_.stop();
        timing_.stop();
        status_.playing = false;
        status_.latencyMicros = 0;
        stream_.reset();
    }

    static constexpr PcmEncoding kEncoding = PcmEncoding::Int16;

    SoundMixer& mixer_;
    const SoundLibrary::Format wanted_;
    SoundOutput::Status& status_;
    QTimer feed_;
    QTimer timing_;
    SoundServerWatch serverWatch_;
    std::unique_ptr<PulseStream> stream_;
    std::int64_t bytesPerFrame_ = 1;
    std::int64_t bufferBytes_ = 0;
    std::int64_t pauseAfterBytes_ = 0;
    std::int64_t silenceFed_ = 0;
    bool paused_ = false;
    std::vector<float> mix_;
    std::vector<unsigned char> bytes_;
};

}  // namespace

SoundOutput::SoundOutput(SoundMixer& mixer, SoundLibrary::Format wanted) {
    auto* feeder = new Feeder(mixer, wanted, status_);
    feeder->moveToThread(&AudioThread());
    QMetaObject::invokeMethod(
        feeder, [feeder] { feeder->Open(); }, Qt::QueuedConnection);
    feeder_ = feeder;
    OpenOutputs::Get().Add(this);
    OpenOutputs::Get().CloseAllAtExit();
}

SoundOutput::~SoundOutput() {
    OpenOutputs::Get().Remove(this);
    Close();
}

void SoundOutput::Close() {
    if (feeder_ == nullptr) {
        return;
    }
    // The feeder closes its stream on its own thread. A sound server that hangs must not
    // hang the program with it: the feeder is then left behind.
    auto closed = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        feeder_,
        [feeder = static_cast<Feeder*>(feeder_), closed] {
            delete feeder;
            closed->release();
        },
        Qt::QueuedConnection);
    closed->tryAcquire(1, kClosingPatienceMs);
    feeder_ = nullptr;
    status_.playing = false;
    status_.latencyMicros = 0;
}

void SoundOutput::WaitUntilSettled(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!status_.settled && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SoundOutput::Wake() {
    if (feeder_ == nullptr) {
        return;
    }
    QMetaObject::invokeMethod(
        feeder_, [feeder = static_cast<Feeder*>(feeder_)] { feeder->Feed(); },
        Qt::QueuedConnection);
}

}  // namespace zandrel

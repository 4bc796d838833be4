#include "shell/qt/sound_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QSemaphore>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "shell/pcm_encoding.h"
#include "shell/sound_mixer.h"

namespace zandrel {
namespace {

// The stream's buffer: every sound waits behind it, so it is kept short, yet long
// enough to ride out a busy machine without a gap in the sound. PulseAudio keeps about
// three quarters of it in the stream; a sound is heard some 10 to 20 ms after it starts.
constexpr int kBufferMilliseconds = 30;
// How often the buffer is topped up: several times within its length.
constexpr int kFeedMilliseconds = 3;
// How long to wait before trying a device again after it failed or went away.
constexpr int kRetryMilliseconds = 2000;
// How long closing waits for a stream to end before leaving it behind.
constexpr int kClosingPatienceMs = 2000;

std::optional<PcmEncoding> EncodingOf(QAudioFormat::SampleFormat format) {
    switch (format) {
        case QAudioFormat::UInt8:
            return PcmEncoding::UInt8;
        case QAudioFormat::Int16:
            return PcmEncoding::Int16;
        case QAudioFormat::Int32:
            return PcmEncoding::Int32;
        case QAudioFormat::Float:
            return PcmEncoding::Float;
        default:
            return std::nullopt;
    }
}

// Qt keeps one link to the sound server per process, on the thread that first opens a
// stream, and repairs it there when the server comes back. Every output is therefore fed
// from one thread that lives as long as the process does.
QThread& AudioThread() {
    static QThread* const thread = [] {
        auto* audio = new QThread;
        audio->setObjectName(QStringLiteral("sound output"));
        audio->start(QThread::TimeCriticalPriority);
        return audio;
    }();
    return *thread;
}

// The outputs open in the process. std::exit, and Qt's own exit when the display goes
// away, skip their owners' destructors but still tear down Qt's link to the sound
// server: every output is closed before that, so the audio thread never meets a
// torn-down link.
class OpenOutputs {
  public:
    static OpenOutputs& Get() {
        static OpenOutputs outputs;
        return outputs;
    }

    // Qt tears its audio down in the reverse order it was set up, and std::atexit handlers
    // take their turn in the same order: closing the outputs from a handler registered
    // after Qt has set up all the output uses puts the closing first. Registered after
    // the first attempt to open a device, and again after the first success, which may
    // set up more.
    void CloseAllAtExit(bool opened) {
        std::call_once(opened ? afterOpening_ : afterTrying_,
                       [] { std::atexit([] { Get().CloseAll(); }); });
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

    std::once_flag afterTrying_;
    std::once_flag afterOpening_;
    std::mutex mutex_;
    std::set<SoundOutput*> outputs_;
};

// Lives on the audio thread: opens the device, feeds it and opens it again when it
// is lost.
class Feeder : public QObject {
  public:
    Feeder(SoundMixer& mixer, SoundLibrary::Format wanted, SoundOutput::Status& status)
        : mixer_(mixer), wanted_(wanted), status_(status), feed_(this), retry_(this) {
        feed_.setTimerType(Qt::PreciseTimer);
        feed_.setInterval(kFeedMilliseconds);
        QObject::connect(&feed_, &QTimer::timeout, this, [this] { Feed(); });
        retry_.setSingleShot(true);
        retry_.setInterval(kRetryMilliseconds);
        QObject::connect(&retry_, &QTimer::timeout, this, [this] { Open(); });
    }

    ~Feeder() override { Close(); }

    void Open() {
        if (!TryOpen()) {
            Close();
            retry_.start();
        }
        OpenOutputs::Get().CloseAllAtExit(false);
        status_.settled = true;
    }

    void Feed() {
        if (io_ == nullptr) {
            return;
        }
        // A stream whose server has gone reports no room at all; writing to it would fail
        // inside Qt in a way that leaves Qt's link to the server locked for good.
        const qsizetype room = sink_->bytesFree();
        if (sink_->state() == QAudio::StoppedState || room < 0) {
            Lose();
            return;
        }
        const qsizetype frames = std::min(room, sink_->bufferSize()) / format_.bytesPerFrame();
        if (frames > 0) {
            Write(static_cast<std::size_t>(frames));
        }
        const auto written = static_cast<std::int64_t>(
            framesWritten_ * 1'000'000 / static_cast<std::uint64_t>(format_.sampleRate()));
        status_.latencyMicros =
            std::clamp<std::int64_t>(written - sink_->processedUSecs(), 0, 1'000'000);
    }

  private:
    bool TryOpen() {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            return false;
        }
        QAudioFormat format;
        format.setSampleRate(wanted_.sampleRate);
        format.setChannelCount(wanted_.channels);
        format.setSampleFormat(QAudioFormat::Int16);
        // A device that cannot take the sounds' own format plays in its favourite.
        if (!device.isFormatSupported(format)) {
            format = device.preferredFormat();
        }
        const std::optional<PcmEncoding> encoding = EncodingOf(format.sampleFormat());
        if (!encoding || format.sampleRate() <= 0 || format.channelCount() <= 0) {
            return false;
        }
        format_ = format;
        encoding_ = *encoding;
        sink_ = std::make_unique<QAudioSink>(device, format_);
        sink_->setBufferSize(format_.bytesForDuration(kBufferMilliseconds * 1000));
        io_ = sink_->start();
        if (io_ == nullptr || sink_->error() != QAudio::NoError) {
            return false;
        }
        // The sink reports its end from inside itself; it is let go once that is over.
        QObject::connect(
            sink_.get(), &QAudioSink::stateChanged, this,
            [this](QAudio::State state) {
                if (state == QAudio::StoppedState) {
                    Lose();
                }
            },
            Qt::QueuedConnection);
        OpenOutputs::Get().CloseAllAtExit(true);
        // A sound started before the device went away is not heard late when it returns.
        mixer_.Stop();
        mixer_.SetOutput(format_.sampleRate(), format_.channelCount());
        framesWritten_ = 0;
        Feed();
        feed_.start();
        status_.playing = true;
        return true;
    }

    void Write(std::size_t frames) {
        mix_.resize(frames * static_cast<std::size_t>(format_.channelCount()));
        const std::uint64_t started = mixer_.Render(mix_);
        bytes_.resize(mix_.size() * static_cast<std::size_t>(BytesPerSample(encoding_)));
        EncodePcm(mix_, encoding_, bytes_.data());
        const qint64 written = io_->write(reinterpret_cast<const char*>(bytes_.data()),
                                          static_cast<qint64>(bytes_.size()));
        if (written > 0) {
            framesWritten_ += static_cast<std::uint64_t>(written / format_.bytesPerFrame());
        }
        if (started != 0 && written == static_cast<qint64>(bytes_.size())) {
            status_.startWritten = started;
        }
    }

    // The device went away: go on in silence and look for it again later.
    void Lose() {
        Close();
        retry_.start();
    }

    void Close() {
        feed_.stop();
        status_.playing = false;
        status_.latencyMicros = 0;
        io_ = nullptr;
        if (sink_) {
            sink_->disconnect(this);
            sink_->stop();
            sink_.reset();
        }
    }

    SoundMixer& mixer_;
    const SoundLibrary::Format wanted_;
    SoundOutput::Status& status_;
    QTimer feed_;
    QTimer retry_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr;  // owned by the sink
    QAudioFormat format_;
    PcmEncoding encoding_ = PcmEncoding::Int16;
    std::uint64_t framesWritten_ = 0;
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

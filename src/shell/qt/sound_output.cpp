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
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "shell/pcm_encoding.h"
#include "shell/sound_mixer.h"

namespace zandrel {
namespace {

// The device's buffer: every sound waits behind it, so it is kept short, yet long
// enough to ride out a few late ticks of a busy machine.
constexpr int kBufferMilliseconds = 20;
// How often the buffer is topped up: several times within its length.
constexpr int kFeedMilliseconds = 3;
// How long to wait before trying a device again after it failed or went away.
constexpr int kRetryMilliseconds = 2000;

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

// Lives on the output's thread: opens the device, feeds it and opens it again when
// it is lost.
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
        status_.settled = true;
    }

    void Feed() {
        if (io_ == nullptr) {
            return;
        }
        if (sink_->state() == QAudio::StoppedState) {
            Lose();
            return;
        }
        const qsizetype frames = sink_->bytesFree() / format_.bytesPerFrame();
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
        mixer_.SetOutput(format_.sampleRate(), format_.channelCount());
        framesWritten_ = 0;
        Feed();
        feed_.start();
        status_.playing = io_ != nullptr;
        return io_ != nullptr;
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

// Runs the feeder's whole life on the output's own thread, from the opening of the
// device to its closing, whether or not the application object is still there.
class OutputThread : public QThread {
  public:
    OutputThread(SoundMixer& mixer, SoundLibrary::Format wanted, SoundOutput::Status& status)
        : mixer_(mixer), wanted_(wanted), status_(status) {
        setObjectName(QStringLiteral("sound output"));
    }

    // Starts the thread and returns its feeder once it is there.
    Feeder* Launch() {
        start(QThread::TimeCriticalPriority);
        ready_.acquire();
        return feeder_;
    }

  protected:
    void run() override {
        Feeder feeder(mixer_, wanted_, status_);
        feeder_ = &feeder;
        ready_.release();
        feeder.Open();
        exec();
    }

  private:
    SoundMixer& mixer_;
    const SoundLibrary::Format wanted_;
    SoundOutput::Status& status_;
    QSemaphore ready_;
    Feeder* feeder_ = nullptr;
};

}  // namespace

SoundOutput::SoundOutput(SoundMixer& mixer, SoundLibrary::Format wanted) {
    auto* thread = new OutputThread(mixer, wanted, status_);
    feeder_ = thread->Launch();
    thread_ = thread;
}

SoundOutput::~SoundOutput() {
    thread_->quit();
    // A sound server that hangs must not hang the program's end with it: the thread is
    // then left to the operating system.
    if (thread_->wait(QDeadlineTimer(2000))) {
        delete thread_;
    }
}

void SoundOutput::WaitUntilSettled(std::chrono::milliseconds limit) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!status_.settled && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SoundOutput::Wake() {
    QMetaObject::invokeMethod(
        feeder_, [feeder = static_cast<Feeder*>(feeder_)] { feeder->Feed(); },
        Qt::QueuedConnection);
}

}  // namespace zandrel

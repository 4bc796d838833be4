/*
 * Drives a playback stream through the client library's threaded event loop, whose own thread
 * talks to the server while callers work on the shared loop, context and stream under its lock.
 * Opening goes in a fixed order: start the loop, wait for the context to be ready, then create the
 * stream on it and wait for that too. The state callbacks only wake the waiting thread, which
 * reads the new state itself. The later calls lock the loop briefly and do not wait for the
 * server's reply, and teardown runs in the reverse order of opening.
 */
#include "shell/qt/pulse_stream.h"

#include <QByteArray>
#include <QCoreApplication>

#include "shell/qt/pulse_library.h"

namespace zandrel {
namespace {

// Holds the stream's event loop while its objects are used from another thread.
class LoopLock {
  public:
    LoopLock(const PulseLibrary& pulse, pa_threaded_mainloop* loop) : pulse_(pulse), loop_(loop) {
        pulse_.threaded_mainloop_lock(loop_);
    }
    ~LoopLock() { pulse_.threaded_mainloop_unlock(loop_); }
    LoopLock(const LoopLock&) = delete;
    LoopLock& operator=(const LoopLock&) = delete;

  private:
    const PulseLibrary& pulse_;
    pa_threaded_mainloop* loop_;
};

// Runs on the loop's thread, which already holds the lock, so it takes none. The 0 means the loop
// goes on without waiting for the woken thread to acknowledge the signal.
void WakeWaiter(void* loop) {
    // Only a stream's loop calls back, and a stream exists only once the library is open.
    OpenPulseLibrary()->threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(loop), 0);
}

void ContextChanged(pa_context*, void* loop) {
    WakeWaiter(loop);
}

void StreamChanged(pa_stream*, void* loop) {
    WakeWaiter(loop);
}

}  // namespace

std::unique_ptr<PulseStream> PulseStream::Open(int sampleRate, int channels,
                                               std::chrono::milliseconds buffer) {
    const PulseLibrary* pulse = OpenPulseLibrary();
    if (pulse == nullptr) {
        return nullptr;
    }
    // Owned before connecting, so a failure at any step is undone by the destructor, which
    // releases just the parts that were made.
    std::unique_ptr<PulseStream> stream(new PulseStream(*pulse));
    if (!stream->Connect(sampleRate, channels, buffer)) {
        return nullptr;
    }
    return stream;
}

bool PulseStream::Connect(int sampleRate, int channels, std::chrono::milliseconds buffer) {
    loop_ = pulse_->threaded_mainloop_new();
    if (loop_ == nullptr || pulse_->threaded_mainloop_start(loop_) < 0) {
        return false;
    }
    // Held until return, so no state change can slip in between reading a state and starting to
    // wait for the next.
    const LoopLock lock(*pulse_, loop_);
    context_ = pulse_->context_new(pulse_->threaded_mainloop_get_api(loop_), "Zandrel");
    if (context_ == nullptr) {
        return false;
    }
    pulse_->context_set_state_callback(context_, ContextChanged, loop_);
    // A server is the desktop's to start; the game only uses one that is running.
    if (pulse_->context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        return false;
    }
    for (pa_context_state_t state = pulse_->context_get_state(context_); state != PA_CONTEXT_READY;
         state = pulse_->context_get_state(context_)) {
        if (!PA_CONTEXT_IS_GOOD(state)) {
            return false;
        }
        // Waiting gives up the lock while it sleeps and takes it back before returning. A wake-up
        // may be for an intermediate state, hence the loop.
        pulse_->threaded_mainloop_wait(loop_);
    }

    const pa_sample_spec spec{PA_SAMPLE_S16LE, static_cast<std::uint32_t>(sampleRate),
                              static_cast<std::uint8_t>(channels)};
    // The desktop's volume control lists the stream by this name.
    const QByteArray name =
        QCoreApplication::translate("zandrel::PulseStream", "Sound effects").toUtf8();
    stream_ = pulse_->stream_new(context_, name.constData(), &spec, nullptr);
    if (stream_ == nullptr) {
        return false;
    }
    pulse_->stream_set_state_callback(stream_, StreamChanged, loop_);
    pa_buffer_attr attributes;
    // The largest value leaves the choice to the server, here and for the other fields set to it.
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // Milliseconds become microseconds, then bytes: 30 ms of 48000 Hz stereo is 30000 µs, 1440
    // frames of 4 bytes, so 5760.
    attributes.tlength = static_cast<std::uint32_t>(
        pulse_->usec_to_bytes(static_cast<pa_usec_t>(buffer.count()) * 1000, &spec));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    // The timing is asked for while the stream plays (AskForTiming), not on the library's own
    // timer, which would wake the program every second while nothing plays.
    const auto flags =
        static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING);
    if (pulse_->stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) <
        0) {
        return false;
    }
    for (pa_stream_state_t state = pulse_->stream_get_state(stream_); state != PA_STREAM_READY;
         state = pulse_->stream_get_state(stream_)) {
        if (!PA_STREAM_IS_GOOD(state)) {
            return false;
        }
        pulse_->threaded_mainloop_wait(loop_);
    }
    return true;
}

PulseStream::~PulseStream() {
    if (loop_ == nullptr) {
        return;
    }
    {
        // The inner block releases the lock before the loop is stopped: stopping joins the loop's
        // thread, which needs the lock to finish.
        const LoopLock lock(*pulse_, loop_);
        if (stream_ != nullptr) {
            // Callbacks are removed first, so that disconnecting does not call back into an object
            // being destroyed.
            pulse_->stream_set_state_callback(stream_, nullptr, nullptr);
            pulse_->stream_disconnect(stream_);
            pulse_->stream_unref(stream_);
        }
        if (context_ != nullptr) {
            pulse_->context_set_state_callback(context_, nullptr, nullptr);
            pulse_->context_disconnect(context_);
            pulse_->context_unref(context_);
        }
    }
    pulse_->threaded_mainloop_stop(loop_);
    pulse_->threaded_mainloop_free(loop_);
}

std::int64_t PulseStream::WritableBytes() {
    const LoopLock lock(*pulse_, loop_);
    if (pulse_->context_get_state(context_) != PA_CONTEXT_READY ||
        pulse_->stream_get_state(stream_) != PA_STREAM_READY) {
        return -1;
    }
    const std::size_t room = pulse_->stream_writable_size(stream_);
    // The library reports failure as the largest size_t, which becomes -1 here so callers need
    // test only for a negative number.
    return room == static_cast<std::size_t>(-1) ? -1 : static_cast<std::int64_t>(room);
}

bool PulseStream::Write(const void* data, std::size_t bytes) {
    const LoopLock lock(*pulse_, loop_);
    // With no free callback given, the library copies the bytes, so the caller may reuse its
    // buffer at once.
    return pulse_->stream_write(stream_, data, bytes, nullptr, 0, PA_SEEK_RELATIVE) == 0;
}

std::chrono::microseconds PulseStream::Latency() {
    const LoopLock lock(*pulse_, loop_);
    pa_usec_t latency = 0;
    int negative = 0;
    // Fails until a first timing report has arrived; that and a negative latency both count as 0.
    if (pulse_->stream_get_latency(stream_, &latency, &negative) < 0 || negative != 0) {
        return std::chrono::microseconds(0);
    }
    return std::chrono::microseconds(static_cast<std::int64_t>(latency));
}

void PulseStream::AskForTiming() {
    const LoopLock lock(*pulse_, loop_);
    if (pa_operation* asked = pulse_->stream_update_timing_info(stream_, nullptr, nullptr)) {
        // Drops only our reference: the request still runs, and its result is not waited for.
        pulse_->operation_unref(asked);
    }
}

void PulseStream::Pause() {
    Cork(true);
}

void PulseStream::Resume() {
    Cork(false);
}

void PulseStream::Cork(bool paused) {
    const LoopLock lock(*pulse_, loop_);
    if (pa_operation* corked = pulse_->stream_cork(stream_, paused ? 1 : 0, nullptr, nullptr)) {
        pulse_->operation_unref(corked);
    }
}

}  // namespace zandrel

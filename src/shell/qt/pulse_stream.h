#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

struct pa_threaded_mainloop;
struct pa_context;
struct pa_stream;

namespace zandrel {

struct PulseLibrary;

// One playback stream on the desktop's sound server (PulseAudio, or PipeWire
// through its PulseAudio face), in 16-bit samples. Each stream has its own link to
// the server, so a stream opened after the server came back starts afresh however
// long the server was away.
class PulseStream {
  public:
    // Connects and opens the stream, with about `buffer` of audio queued ahead of
    // each new write; nullptr when no server answers or it refuses the stream.
    static std::unique_ptr<PulseStream> Open(int sampleRate, int channels,
                                             std::chrono::milliseconds buffer);
    ~PulseStream();
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    // How many bytes the stream takes now; negative once the server has gone.
    std::int64_t WritableBytes();
    // False when the server refused the bytes.
    bool Write(const void* data, std::size_t bytes);
    // The audio queued ahead of a write made now, from the server's latest report and the
    // time since.
    std::chrono::microseconds Latency();
    // Asks the server for a new report of the stream's timing.
    void AskForTiming();
    // Pauses the stream where it is, what is queued kept: for a stream that would only play
    // silence, so that neither the server nor this program need wake for it.
    void Pause();
    // Plays on from where the stream was paused.
    void Resume();

  private:
    explicit PulseStream(const PulseLibrary& pulse) : pulse_(&pulse) {}
    bool Connect(int sampleRate, int channels, std::chrono::milliseconds buffer);
    void Cork(bool paused);

    const PulseLibrary* pulse_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
};

}  // namespace zandrel

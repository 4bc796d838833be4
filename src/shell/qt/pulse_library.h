#pragma once

#include <pulse/pulseaudio.h>

namespace zandrel {

// The sound server's client library, opened by the first sound stream instead of
// linked to the program: linked, it and the many libraries it brings along would
// load before the first window could show.
struct PulseLibrary {
    decltype(&pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&pa_context_new) context_new;
    decltype(&pa_context_set_state_callback) context_set_state_callback;
    decltype(&pa_context_connect) context_connect;
    decltype(&pa_context_get_state) context_get_state;
    decltype(&pa_context_disconnect) context_disconnect;
    decltype(&pa_context_unref) context_unref;
    decltype(&pa_stream_new) stream_new;
    decltype(&pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&pa_stream_connect_playback) stream_connect_playback;
    decltype(&pa_stream_get_state) stream_get_state;
    decltype(&pa_stream_writable_size) stream_writable_size;
    decltype(&pa_stream_write) stream_write;
    decltype(&pa_stream_get_latency) stream_get_latency;
    decltype(&pa_stream_disconnect) stream_disconnect;
    decltype(&pa_stream_unref) stream_unref;
    decltype(&pa_stream_cork) stream_cork;
    decltype(&pa_stream_update_timing_info) stream_update_timing_info;
    decltype(&pa_operation_unref) operation_unref;
    decltype(&pa_usec_to_bytes) usec_to_bytes;
};

// The library, opened on the first call from whichever thread; null when it is
// missing or lacks a function, and then the game has no sound.
const PulseLibrary* OpenPulseLibrary();

}  // namespace zandrel

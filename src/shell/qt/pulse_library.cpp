/*
 * Loads the PulseAudio client library while the program runs and collects its functions in a table
 * of pointers, so the program can start on a system without it. Load either fills the whole table
 * or gives nothing, and OpenPulseLibrary keeps that one result for every later caller.
 */
#include "shell/qt/pulse_library.h"

#include <dlfcn.h>

#include <optional>

namespace zandrel {
namespace {

// The pointer type comes from the field passed in, and dlsym knows names only. Nothing checks that
// the two belong together, so a name paired with the wrong field would compile and fail when
// called.
template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The lookups are joined by &&, so the first missing name ends them: without pa_stream_cork the
// three after it are not tried. A function added to the table needs its own lookup here, or its
// pointer stays null.
std::optional<PulseLibrary> Load() {
    // The library's own major version: the one these declarations describe.
    void* library = dlopen("libpulse.so.0", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return std::nullopt;
    }
    PulseLibrary pulse{};
    const bool complete =
        Find(library, "pa_threaded_mainloop_new", pulse.threaded_mainloop_new) &&
        Find(library, "pa_threaded_mainloop_start", pulse.threaded_mainloop_start) &&
        Find(library, "pa_threaded_mainloop_stop", pulse.threaded_mainloop_stop) &&
        Find(library, "pa_threaded_mainloop_free", pulse.threaded_mainloop_free) &&
        Find(library, "pa_threaded_mainloop_lock", pulse.threaded_mainloop_lock) &&
        Find(library, "pa_threaded_mainloop_unlock", pulse.threaded_mainloop_unlock) &&
        Find(library, "pa_threaded_mainloop_wait", pulse.threaded_mainloop_wait) &&
        Find(library, "pa_threaded_mainloop_signal", pulse.threaded_mainloop_signal) &&
        Find(library, "pa_threaded_mainloop_get_api", pulse.threaded_mainloop_get_api) &&
        Find(library, "pa_context_new", pulse.context_new) &&
        Find(library, "pa_context_set_state_callback", pulse.context_set_state_callback) &&
        Find(library, "pa_context_connect", pulse.context_connect) &&
        Find(library, "pa_context_get_state", pulse.context_get_state) &&
        Find(library, "pa_context_disconnect", pulse.context_disconnect) &&
        Find(library, "pa_context_unref", pulse.context_unref) &&
        Find(library, "pa_stream_new", pulse.stream_new) &&
        Find(library, "pa_stream_set_state_callback", pulse.stream_set_state_callback) &&
        Find(library, "pa_stream_connect_playback", pulse.stream_connect_playback) &&
        Find(library, "pa_stream_get_state", pulse.stream_get_state) &&
        Find(library, "pa_stream_writable_size", pulse.stream_writable_size) &&
        Find(library, "pa_stream_write", pulse.stream_write) &&
        Find(library, "pa_stream_get_latency", pulse.stream_get_latency) &&
        Find(library, "pa_stream_disconnect", pulse.stream_disconnect) &&
        Find(library, "pa_stream_unref", pulse.stream_unref) &&
        Find(library, "pa_stream_cork", pulse.stream_cork) &&
        Find(library, "pa_stream_update_timing_info", pulse.stream_update_timing_info) &&
        Find(library, "pa_operation_unref", pulse.operation_unref) &&
        Find(library, "pa_usec_to_bytes", pulse.usec_to_bytes);
    if (!complete) {
        // Pointers already found lead into the library and are void once it is unloaded, so the
        // partly filled table is dropped with it.
        dlclose(library);
        return std::nullopt;
    }
    // Kept open for the rest of the run: streams come and go with the server.
    return pulse;
}

}  // namespace

// The static is set on the first call, once even if several threads call together. A failure is
// kept too: a library installed later is not found until the next start. The pointer leads into
// the static, so callers must not delete it.
const PulseLibrary* OpenPulseLibrary() {
    static const std::optional<PulseLibrary> pulse = Load();
    return pulse ? &*pulse : nullptr;
}

}  // namespace zandrel

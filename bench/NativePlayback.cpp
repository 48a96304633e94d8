/*
 * Plays the samples of one Wav through libpipewire or libpulse, with the slow work done before the
 * first play. makeNativePlayback picks the class; its constructor starts a loop thread, connects,
 * and blocks until the stream is linked or ready but paused. play() then only rewinds or writes
 * the samples and wakes the stream, and a drain callback pauses it again after the last sample.
 * Both classes keep a reference to the Wav, so it must outlive the player, and any failure during
 * set-up ends the process through die.
 */
#include "NativePlayback.h"

#include <pipewire/pipewire.h>
#include <pulse/pulseaudio.h>
#include <spa/param/audio/format-utils.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {
namespace {

// The smallest quantum PipeWire's graph is asked for while the floor plays: 64 frames at the
// graph's 48 kHz, 1.3 ms. On PulseAudio the stream's target length, at the file's rate.
constexpr const char* PipeWireLatency = "64/48000";
constexpr uint32_t PulseTargetFrames = 64;

// Ends the process, so the constructors need no clean-up for a half-built player, and
// makeNativePlayback needs no return after its last call.
[[noreturn]] void die(const std::string& why)
{
    std::fprintf(stderr, "native floor: %s\n", why.c_str());
    std::exit(1);
}

// Two threads call back into this object: the loop thread for state, registry and drain, and the
// graph's thread for process. The loop lock guards what play() and the loop thread share;
// m_position and m_draining are atomic because process does not take that lock.
class PipeWirePlayback final : public NativePlayback {
public:
    PipeWirePlayback(const Wav& wav, const char* client) : m_wav(wav)
    {
        pw_init(nullptr, nullptr);
        m_loop = pw_thread_loop_new("native-floor", nullptr);
        if (!m_loop || pw_thread_loop_start(m_loop) < 0)
            die("no PipeWire loop");
        // The loop thread is already running, so everything from here on is done under its lock.
        // The wait below gives the lock up while it sleeps, which lets the callbacks in.
        pw_thread_loop_lock(m_loop);
        pw_properties* properties = pw_properties_new(
            PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
            "Game", PW_KEY_APP_NAME, client, PW_KEY_NODE_LATENCY, PipeWireLatency, nullptr);
        m_stream = pw_stream_new_simple(pw_thread_loop_get_loop(m_loop), "native floor", properties,
                                        &Events, this);
        if (!m_stream)
            die("cannot reach PipeWire");
        // The format is built in place here and `format` points into this array, so it has to last
        // until pw_stream_connect has returned.
        uint8_t buffer[512];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_S16_LE;
        info.rate = wav.rate;
        info.channels = wav.channels;
        const spa_pod* format = spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info);
        // Inactive: linked to the sink and paused until the first play.
        const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                           PW_STREAM_FLAG_RT_PROCESS | PW_STREAM_FLAG_INACTIVE);
        if (pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, &format, 1) < 0)
            die("cannot connect a PipeWire stream");
        // The stream's own state does not tell when it is linked, so the registry is watched for
        // the link, over the same connection as the stream.
        m_registry = pw_core_get_registry(pw_stream_get_core(m_stream), PW_VERSION_REGISTRY, 0);
        pw_registry_add_listener(m_registry, &m_registryListener, &RegistryEvents, this);
        // Both stateChanged and global signal the loop, so a wake-up may mean either; the
        // conditions are tested again each time.
        while (!m_linked) {
            if (m_state == PW_STREAM_STATE_ERROR || m_state == PW_STREAM_STATE_UNCONNECTED)
                die("the PipeWire stream failed");
            pw_thread_loop_wait(m_loop);
        }
        pw_thread_loop_unlock(m_loop);
    }

    ~PipeWirePlayback() override
    {
        // Stopping joins the loop thread and must be done without holding its lock. The registry
        // goes before the stream, because it lives on the connection that the stream owns.
        pw_thread_loop_stop(m_loop);
        spa_hook_remove(&m_registryListener);
        pw_proxy_destroy(reinterpret_cast<pw_proxy*>(m_registry));
        pw_stream_destroy(m_stream);
        pw_thread_loop_destroy(m_loop);
        pw_deinit();
    }

    // Rewinds before activating, so the first cycle reads from the start. Clearing m_draining lets
    // process ask for a drain again at the end of this play. On a stream that is already active
    // only the rewind matters.
    void play() override
    {
        pw_thread_loop_lock(m_loop);
        m_position = 0;
        m_draining = false;
        pw_stream_set_active(m_stream, true);
        pw_thread_loop_unlock(m_loop);
    }

private:
    static void stateChanged(void* data, pw_stream_state /*old*/, pw_stream_state state,
                             const char* /*error*/)
    {
        auto* self = static_cast<PipeWirePlayback*>(data);
        self->m_state = state;
        pw_thread_loop_signal(self->m_loop, false);
    }

    // Linked once the session manager has made a link from the stream's node: paused, the stream
    // has no format yet while the sink sleeps.
    static void global(void* data, uint32_t /*id*/, uint32_t /*permissions*/, const char* type,
                       uint32_t /*version*/, const spa_dict* properties)
    {
        auto* self = static_cast<PipeWirePlayback*>(data);
        // Registry objects of every kind arrive here, some without properties. A link names the
        // node it starts from as decimal text, hence the conversion before the comparison with the
        // stream's node.
        const char* from =
            properties ? spa_dict_lookup(properties, PW_KEY_LINK_OUTPUT_NODE) : nullptr;
        if (std::strcmp(type, PW_TYPE_INTERFACE_Link) != 0 || !from ||
            uint32_t(std::atoi(from)) != pw_stream_get_node_id(self->m_stream))
            return;
        self->m_linked = true;
        pw_thread_loop_signal(self->m_loop, false);
    }

    // On the graph's own thread, once a cycle.
    static void process(void* data)
    {
        auto* self = static_cast<PipeWirePlayback*>(data);
        pw_buffer* buffer = pw_stream_dequeue_buffer(self->m_stream);
        if (!buffer)
            return;
        spa_data& out = buffer->buffer->datas[0];
        const uint32_t stride = 2 * self->m_wav.channels;
        // Takes the smaller of what the buffer holds and what the graph asks for. With stereo the
        // stride is 4 bytes, so a 4096-byte buffer holds 1024 frames; a request for 64 cuts that
        // to 64 frames, or 256 bytes. A request of 0 means no hint, and the whole buffer may be
        // filled.
        uint32_t frames = out.maxsize / stride;
        if (buffer->requested)
            frames = std::min<uint32_t>(frames, uint32_t(buffer->requested));
        const size_t position = self->m_position;
        // The position never passes the end of the samples, so the subtraction cannot wrap. With
        // 100 bytes left and room for 256, 100 are copied; after the end it is 0 and an empty
        // chunk is queued.
        const size_t bytes =
            std::min<size_t>(frames * stride, self->m_wav.samples.size() - position);
        if (out.data && bytes)
            std::memcpy(out.data, self->m_wav.samples.data() + position, bytes);
        self->m_position = position + bytes;
        out.chunk->offset = 0;
        out.chunk->stride = int32_t(stride);
        out.chunk->size = uint32_t(bytes);
        pw_stream_queue_buffer(self->m_stream, buffer);
        // The drain is asked for from the stream's own loop, not from the graph's thread.
        if (self->m_position == self->m_wav.samples.size() && !self->m_draining.exchange(true))
            pw_loop_invoke(pw_thread_loop_get_loop(self->m_loop), &PipeWirePlayback::drain, 0,
                           nullptr, 0, false, self);
    }

    // Runs on the loop thread through pw_loop_invoke. The `true` asks for a drain: what is queued
    // still plays, and drained is called afterwards, whereas a plain flush would discard it.
    static int drain(spa_loop* /*loop*/, bool /*async*/, uint32_t /*seq*/, const void* /*data*/,
                     size_t /*size*/, void* playback)
    {
        pw_stream_flush(static_cast<PipeWirePlayback*>(playback)->m_stream, true);
        return 0;
    }

    // Brings the stream back to the paused state the constructor left it in, still connected, so
    // the next play only has to activate it.
    static void drained(void* data)
    {
        auto* self = static_cast<PipeWirePlayback*>(data);
        pw_stream_set_active(self->m_stream, false);
    }

    // The stream is given the address of this table, not a copy, so it has to be static. Callbacks
    // left null are not called.
    static constexpr pw_stream_events Events = [] {
        pw_stream_events events{};
        events.version = PW_VERSION_STREAM_EVENTS;
        events.state_changed = stateChanged;
        events.process = process;
        events.drained = drained;
        return events;
    }();

    static constexpr pw_registry_events RegistryEvents = [] {
        pw_registry_events events{};
        events.version = PW_VERSION_REGISTRY_EVENTS;
        events.global = global;
        return events;
    }();

    const Wav& m_wav;
    pw_thread_loop* m_loop = nullptr;
    pw_stream* m_stream = nullptr;
    pw_registry* m_registry = nullptr;
    spa_hook m_registryListener{};
    // Starts as connecting, so that the constructor's wait does not take the time before the first
    // state report for a failure.
    pw_stream_state m_state = PW_STREAM_STATE_CONNECTING;
    bool m_linked = false;
    std::atomic<size_t> m_position{0};
    // Set by the first cycle that reaches the end. Cycles may go on while the drain is under way,
    // and the exchange in process keeps them from asking for it again.
    std::atomic<bool> m_draining{false};
};

// Callbacks run on the mainloop's thread with its lock held; any other thread takes the lock
// before it touches the context or the stream.
class PulsePlayback final : public NativePlayback {
public:
    PulsePlayback(const Wav& wav, const char* client) : m_wav(wav)
    {
        m_loop = pa_threaded_mainloop_new();
        if (!m_loop || pa_threaded_mainloop_start(m_loop) < 0)
            die("no PulseAudio loop");
        pa_threaded_mainloop_lock(m_loop);
        m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), client);
        pa_context_set_state_callback(m_context, &PulsePlayback::signal, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            die("cannot reach the sound server");
        // The lock has been held since before the connect, so no state change can slip in between
        // the test and the wait. The wait releases the lock, and signal wakes it.
        while (pa_context_get_state(m_context) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context)))
                die("cannot reach the sound server");
            pa_threaded_mainloop_wait(m_loop);
        }
        const pa_sample_spec spec{PA_SAMPLE_S16LE, wav.rate, uint8_t(wav.channels)};
        m_stream = pa_stream_new(m_context, "native floor", &spec, nullptr);
        pa_stream_set_state_callback(m_stream, &PulsePlayback::signal, this);
        // The server counts in bytes: for 16-bit stereo a frame is 4 bytes, so 64 frames make 256.
        // In the attributes below, uint32_t(-1) leaves a value to the server.
        const auto target = uint32_t(PulseTargetFrames * pa_frame_size(&spec));
        const pa_buffer_attr attributes{uint32_t(-1), target, uint32_t(-1), uint32_t(-1),
                                        uint32_t(-1)};
        const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        if (pa_stream_connect_playback(m_stream, nullptr, &attributes, flags, nullptr, nullptr) < 0)
            die("cannot make a stream");
        while (pa_stream_get_state(m_stream) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(m_stream)))
                die("the stream failed");
            pa_threaded_mainloop_wait(m_loop);
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

    ~PulsePlayback() override
    {
        // Stopped first and without the lock, since it joins the loop thread. After that no
        // callback can run, and stream, context and loop are released in the reverse order of
        // their making.
        pa_threaded_mainloop_stop(m_loop);
        pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_threaded_mainloop_free(m_loop);
    }

    void play() override
    {
        pa_threaded_mainloop_lock(m_loop);
        // Without a free callback the library copies the samples. Seeking relative to the read
        // index puts them where the server is reading now, over anything still queued, which is
        // what makes a second play a restart.
        pa_stream_write(m_stream, m_wav.samples.data(), m_wav.samples.size(), nullptr, 0,
                        PA_SEEK_RELATIVE_ON_READ);
        // Unreferencing an operation only drops our handle; the request itself still runs. The
        // drain follows the uncork, as a corked stream would never drain.
        pa_operation_unref(pa_stream_cork(m_stream, 0, nullptr, nullptr));
        pa_operation_unref(pa_stream_drain(m_stream, &PulsePlayback::drained, this));
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    // Context and stream callbacks differ only in the type of their first argument, so one
    // template serves both.
    template <typename T>
    static void signal(T* /*object*/, void* data)
    {
        pa_threaded_mainloop_signal(static_cast<PulsePlayback*>(data)->m_loop, 0);
    }

    static void drained(pa_stream* stream, int /*success*/, void* /*data*/)
    {
        pa_operation_unref(pa_stream_cork(stream, 1, nullptr, nullptr));
    }

    const Wav& m_wav;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    pa_stream* m_stream = nullptr;
};

}  // namespace

std::unique_ptr<NativePlayback> makeNativePlayback(const std::string& server, const Wav& wav,
                                                   const char* client)
{
    // Both classes declare their samples as signed 16-bit little-endian, so any other width is
    // refused before a stream is made.
    if (wav.bits != 16)
        die("the floor plays 16-bit files only");
    if (server == "pipewire")
        return std::make_unique<PipeWirePlayback>(wav, client);
    if (server == "pulse")
        return std::make_unique<PulsePlayback>(wav, client);
    die("no such sound server: " + server);
}

}  // namespace bench

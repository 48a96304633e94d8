// The sound module: a client of the sound server (PulseAudio, or PipeWire
// speaking its protocol) on libpulse's threaded main loop. Each sound is a
// stream of its own, in the file's own format: the server converts and mixes.
// Between sounds one stream waits on the server, made and linked but corked,
// so that a click only uncorks it: on PipeWire a new stream waits for the
// session manager to link it, which costs more than the rest of the way to
// the sink. Corked, it costs nothing: nothing flows and nothing wakes up. A
// stream that played leaves once its sound is over.

#include "AudioOutput.h"

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The latency the server is asked for: short, so that a click is heard at
// once (PipeWire schedules the whole graph by it).
constexpr double BufferSeconds = 0.02;
// A sound goes to the server whole, as far as the stream's queue takes it, so
// that the server plays it on however long this program is held up. A replaced
// sound is overwritten there with its fade this far past what the server has
// already read; it plays that much longer, under the new one.
constexpr double CutAfterSeconds = 0.04;
// About 5 ms: long enough that a cut is no click, short enough to still be a cut.
constexpr double FadeSeconds = 0.005;

using Clock = std::chrono::steady_clock;

// A sound asked for while no server answered plays when one does, but only
// this soon after: heard later, it no longer belongs to the click.
constexpr std::chrono::milliseconds PendingLimit{500};

// libpulse's objects, released by their own functions.
template <typename T, void (*Release)(T*)>
struct Releaser {
    void operator()(T* object) const { Release(object); }
};
using Proplist = std::unique_ptr<pa_proplist, Releaser<pa_proplist, pa_proplist_free>>;

pa_sample_format_t sampleFormat(SampleEncoding encoding)
{
    switch (encoding) {
        case SampleEncoding::U8:
            return PA_SAMPLE_U8;
        case SampleEncoding::S16:
            return PA_SAMPLE_S16LE;
        case SampleEncoding::S24:
            return PA_SAMPLE_S24LE;
        case SampleEncoding::S32:
            return PA_SAMPLE_S32LE;
        case SampleEncoding::Float32:
            return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// One sample scaled by `gain` (0..1), in place, in its own encoding.
void scaleSample(std::span<std::byte> sample, SampleEncoding encoding, double gain)
{
    const auto scaled = [gain](double value) { return std::lround(value * gain); };
    switch (encoding) {
        case SampleEncoding::U8: {
            const auto value = std::to_integer<int>(sample[0]) - 128;
            sample[0] = std::byte(scaled(value) + 128);
            break;
        }
        case SampleEncoding::S16: {
            std::int16_t value = 0;
            std::memcpy(&value, sample.data(), sizeof value);
            value = std::int16_t(scaled(value));
            std::memcpy(sample.data(), &value, sizeof value);
            break;
        }
        case SampleEncoding::S24: {
            std::int32_t value = std::to_integer<std::int32_t>(sample[0]) |
                                 std::to_integer<std::int32_t>(sample[1]) << 8 |
                                 std::to_integer<std::int32_t>(sample[2]) << 16;
            value = (value ^ 0x800000) - 0x800000;  // sign-extended
            const auto result = std::int32_t(scaled(value));
            for (int byte = 0; byte < 3; ++byte)
                sample[byte] = std::byte((result >> (8 * byte)) & 0xFF);
            break;
        }
        case SampleEncoding::S32: {
            std::int32_t value = 0;
            std::memcpy(&value, sample.data(), sizeof value);
            value = std::int32_t(scaled(value));
            std::memcpy(sample.data(), &value, sizeof value);
            break;
        }
        case SampleEncoding::Float32: {
            float value = 0;
            std::memcpy(&value, sample.data(), sizeof value);
            value = float(double(value) * gain);
            std::memcpy(sample.data(), &value, sizeof value);
            break;
        }
    }
}

class PulseAudioOutput;

// One sound on its stream, from the stream's creation until its last sample
// has played; or a stream made ready for the next sound.
struct Voice {
    PulseAudioOutput* owner = nullptr;
    pa_stream* stream = nullptr;
    SoundData sound;  // while ready, no samples: only the format it takes
    bool ready = false;
    bool wasReady = false;                    // its sound plays on what was the ready stream
    Clock::time_point madeAt = Clock::now();  // or when a ready stream was given its sound
    size_t written = 0;                       // bytes
    bool ending = false;                      // all written that will be: draining
    bool cut = false;                         // replaced or stopped
    pa_operation* drain = nullptr;
    pa_operation* timing = nullptr;  // asked where the server reads, to cut there
};

class PulseAudioOutput final : public AudioOutput {
public:
    PulseAudioOutput(const AudioIdentity& identity, AudioEvents& events)
        : m_events(events), m_name(identity.name), m_loop(pa_threaded_mainloop_new())
    {
        pa_proplist_sets(m_identity.get(), PA_PROP_APPLICATION_NAME, identity.name.c_str());
        pa_proplist_sets(m_identity.get(), PA_PROP_APPLICATION_ID, identity.id.c_str());
        pa_proplist_sets(m_identity.get(), PA_PROP_APPLICATION_ICON_NAME,
                         identity.iconName.c_str());
        if (m_loop)
            pa_threaded_mainloop_set_name(m_loop, "gbx-sound");
    }

    ~PulseAudioOutput() override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        while (!m_voices.empty())
            release(m_voices.front().get());
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
        if (m_started)
            pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    PulseAudioOutput(const PulseAudioOutput&) = delete;
    PulseAudioOutput& operator=(const PulseAudioOutput&) = delete;

    void keepReady(const SoundFormat& format) override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        m_readyFormat = format;
        if (ensureContext())
            makeReady();
        pa_threaded_mainloop_unlock(m_loop);
    }

    void play(const SoundData& sound, const std::string& title) override
    {
        if (!m_loop)
            return;
        pa_threaded_mainloop_lock(m_loop);
        std::vector<Voice*> playing;
        for (const auto& voice : m_voices) {
            if (!voice->ready)
                playing.push_back(voice.get());
        }
        for (Voice* voice : playing)
            fadeOut(*voice);
        m_pending.reset();
        if (!sound.bytes.empty()) {
            if (ensureContext()) {
                if (Voice* voice = readyVoice(sound.format))
                    playOnReadyStream(*voice, sound, title);
                else
                    start(sound, title);
                makeReady();
            } else {
                m_pending = Pending{sound, title, Clock::now()};
            }
        }
        pa_threaded_mainloop_unlock(m_loop);
    }

private:
    struct Pending {
        SoundData sound;
        std::string title;
        Clock::time_point askedAt;
    };

    // True when the connection is ready for streams; otherwise it is on its way.
    bool ensureContext()
    {
        if (m_context) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (PA_CONTEXT_IS_GOOD(state))
                return state == PA_CONTEXT_READY;
            dropContext();  // the server went away: look for one afresh
        }
        if (!m_started) {
            if (pa_threaded_mainloop_start(m_loop) < 0) {
                m_events.unreachable("the sound server's client could not start a thread");
                return false;
            }
            m_started = true;
        }
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop), nullptr,
                                                 m_identity.get());
        if (!m_context) {
            m_events.unreachable("the sound server's client could not start");
            return false;
        }
        pa_context_set_state_callback(m_context, &PulseAudioOutput::contextChanged, this);
        // A server started on demand would outlive the program.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            contextChanged(m_context, this);
        return false;
    }

    void dropContext()
    {
        if (!m_context)
            return;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    static void contextChanged(pa_context* context, void* output)
    {
        auto* self = static_cast<PulseAudioOutput*>(output);
        switch (pa_context_get_state(context)) {
            case PA_CONTEXT_READY:
                self->m_events.reached();
                if (self->m_pending) {
                    const Pending pending = *std::exchange(self->m_pending, std::nullopt);
                    if (Clock::now() - pending.askedAt < PendingLimit)
                        self->start(pending.sound, pending.title);
                }
                self->makeReady();
                break;
            case PA_CONTEXT_FAILED:
                self->m_pending.reset();
                // Its streams fail with it and are released by their own callbacks.
                self->m_events.unreachable(
                    "no sound server (PulseAudio or PipeWire) could be reached");
                break;
            default:
                break;
        }
    }

    // The sound on a stream of its own, made for it.
    void start(const SoundData& sound, const std::string& title)
    {
        newStream(sound, title, PA_STREAM_ADJUST_LATENCY);
    }

    // A corked stream in the format kept ready, unless there is one; one in
    // another format goes, unheard.
    void makeReady()
    {
        if (!m_readyFormat || !m_context || pa_context_get_state(m_context) != PA_CONTEXT_READY)
            return;
        std::vector<Voice*> others;
        for (const auto& voice : m_voices) {
            if (voice->ready && voice->sound.format != *m_readyFormat)
                others.push_back(voice.get());
        }
        for (Voice* voice : others)
            release(voice);
        if (std::ranges::any_of(m_voices, [](const auto& voice) { return voice->ready; }))
            return;
        constexpr auto corked =
            pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_START_CORKED);
        if (Voice* voice = newStream({*m_readyFormat, {}}, m_name, corked))
            voice->ready = true;
    }

    Voice* readyVoice(const SoundFormat& format)
    {
        const auto found = std::ranges::find_if(m_voices, [&format](const auto& voice) {
            return voice->ready && voice->sound.format == format &&
                   pa_stream_get_state(voice->stream) == PA_STREAM_READY;
        });
        return found == m_voices.end() ? nullptr : found->get();
    }

    // Gives the ready stream its sound: renamed for the mixer, filled, uncorked.
    void playOnReadyStream(Voice& voice, const SoundData& sound, const std::string& title)
    {
        voice.ready = false;
        voice.wasReady = true;
        voice.sound = sound;
        voice.madeAt = Clock::now();
        if (pa_operation* renamed =
                pa_stream_set_name(voice.stream, title.c_str(), nullptr, nullptr))
            pa_operation_unref(renamed);
        writable(voice.stream, pa_stream_writable_size(voice.stream), &voice);
        if (pa_operation* uncorked = pa_stream_cork(voice.stream, 0, nullptr, nullptr))
            pa_operation_unref(uncorked);
    }

    Voice* newStream(const SoundData& sound, const std::string& title, pa_stream_flags_t flags)
    {
        const pa_sample_spec spec{sampleFormat(sound.format.encoding),
                                  std::uint32_t(sound.format.rate),
                                  std::uint8_t(sound.format.channels)};
        pa_channel_map map{};
        if (pa_sample_spec_valid(&spec) == 0 ||
            !pa_channel_map_init_extend(&map, spec.channels, PA_CHANNEL_MAP_WAVEEX))
            return nullptr;
        const Proplist properties(pa_proplist_new());
        pa_proplist_sets(properties.get(), PA_PROP_MEDIA_ROLE, "game");
        pa_proplist_sets(properties.get(), PA_PROP_MEDIA_NAME, title.c_str());
        pa_stream* stream =
            pa_stream_new_with_proplist(m_context, title.c_str(), &spec, &map, properties.get());
        if (!stream)
            return nullptr;
        auto& voice = *m_voices.emplace_back(std::make_unique<Voice>(Voice{this, stream, sound}));
        pa_stream_set_state_callback(stream, &PulseAudioOutput::streamChanged, &voice);
        pa_stream_set_write_callback(stream, &PulseAudioOutput::writable, &voice);
        pa_stream_set_started_callback(stream, &PulseAudioOutput::streamStarted, &voice);

        const auto buffer =
            std::uint32_t(pa_usec_to_bytes(pa_usec_t(BufferSeconds * PA_USEC_PER_SEC), &spec));
        const pa_buffer_attr attributes{std::uint32_t(-1), buffer, buffer / 2, std::uint32_t(-1),
                                        std::uint32_t(-1)};
        if (pa_stream_connect_playback(stream, nullptr, &attributes, flags, nullptr, nullptr) < 0) {
            release(&voice);
            return nullptr;
        }
        return &voice;
    }

    static void streamChanged(pa_stream* stream, void* data)
    {
        auto* voice = static_cast<Voice*>(data);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            voice->owner->release(voice);
    }

    static void streamStarted(pa_stream* /*stream*/, void* data)
    {
        auto* voice = static_cast<Voice*>(data);
        if (!voice->cut && !voice->ready)
            voice->owner->m_events.started(Clock::now() - voice->madeAt, voice->wasReady);
    }

    static void writable(pa_stream* stream, size_t bytes, void* data)
    {
        auto* voice = static_cast<Voice*>(data);
        if (voice->cut || voice->ending || voice->ready)
            return;
        const auto frame = size_t(voice->sound.format.bytesPerFrame());
        const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(stream);
        if (voice->written == 0 && attributes)
            bytes = std::max(bytes, size_t(attributes->maxlength));
        const size_t count =
            std::min(bytes / frame * frame, voice->sound.bytes.size() - voice->written);
        if (count > 0) {
            pa_stream_write(stream, voice->sound.bytes.data() + voice->written, count, nullptr, 0,
                            PA_SEEK_RELATIVE);
            voice->written += count;
        }
        if (voice->written == voice->sound.bytes.size())
            voice->owner->end(*voice);
    }

    // Has the rest of the sound fade out within a few milliseconds, once it is
    // known how far the server has read it.
    void fadeOut(Voice& voice)
    {
        if (std::exchange(voice.cut, true))
            return;
        if (voice.written > 0 && pa_stream_get_state(voice.stream) == PA_STREAM_READY) {
            voice.timing =
                pa_stream_update_timing_info(voice.stream, &PulseAudioOutput::timed, &voice);
            if (voice.timing)
                return;
        }
        if (!voice.ending)
            end(voice);
    }

    static void timed(pa_stream* stream, int success, void* data)
    {
        auto* voice = static_cast<Voice*>(data);
        pa_operation_unref(std::exchange(voice->timing, nullptr));
        const SoundFormat& format = voice->sound.format;
        const auto frame = size_t(format.bytesPerFrame());
        size_t from = voice->written;
        const pa_timing_info* timing = success != 0 ? pa_stream_get_timing_info(stream) : nullptr;
        if (timing && timing->read_index_corrupt == 0 && timing->read_index >= 0) {
            const size_t read = size_t(timing->read_index) / frame * frame;
            from =
                std::min(from, read + size_t(std::lround(CutAfterSeconds * format.rate)) * frame);
        }
        voice->owner->writeFade(*voice, from);
    }

    // The few milliseconds from `from` on, fading down to silence, in place of
    // all that was written from there.
    void writeFade(Voice& voice, size_t from)
    {
        const SoundFormat& format = voice.sound.format;
        const auto frame = size_t(format.bytesPerFrame());
        const size_t frames = std::min((voice.sound.bytes.size() - from) / frame,
                                       size_t(std::lround(FadeSeconds * format.rate)));
        if (frames > 0) {
            std::vector<std::byte> tail(
                voice.sound.bytes.begin() + ptrdiff_t(from),
                voice.sound.bytes.begin() + ptrdiff_t(from + frames * frame));
            const auto sampleBytes = size_t(format.bytesPerSample());
            for (size_t at = 0; at < tail.size(); at += sampleBytes) {
                const size_t index = at / frame;
                const double gain = double(frames - index) / double(frames + 1);
                scaleSample(std::span(tail).subspan(at, sampleBytes), format.encoding, gain);
            }
            // The stream's queue ends where this write does: the server drops the rest.
            pa_stream_write(voice.stream, tail.data(), tail.size(), nullptr, std::int64_t(from),
                            PA_SEEK_ABSOLUTE);
        }
        voice.written = from + frames * frame;
        if (!voice.ending)
            end(voice);
    }

    void end(Voice& voice)
    {
        voice.ending = true;
        if (pa_stream_get_state(voice.stream) != PA_STREAM_READY) {
            release(&voice);  // never heard: nothing to wait for
            return;
        }
        voice.drain = pa_stream_drain(voice.stream, &PulseAudioOutput::drained, &voice);
        if (!voice.drain)
            release(&voice);
    }

    static void drained(pa_stream* /*stream*/, int /*success*/, void* data)
    {
        auto* voice = static_cast<Voice*>(data);
        pa_operation_unref(std::exchange(voice->drain, nullptr));
        voice->owner->release(voice);
    }

    void release(Voice* voice)
    {
        for (pa_operation* operation : {voice->drain, voice->timing}) {
            if (operation) {
                pa_operation_cancel(operation);
                pa_operation_unref(operation);
            }
        }
        pa_stream* stream = voice->stream;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        pa_stream_set_started_callback(stream, nullptr, nullptr);
        if (PA_STREAM_IS_GOOD(pa_stream_get_state(stream)))
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        std::erase_if(m_voices, [voice](const auto& each) { return each.get() == voice; });
    }

    AudioEvents& m_events;
    Proplist m_identity{pa_proplist_new()};
    std::string m_name;  // the application's, for a stream that plays nothing yet
    pa_threaded_mainloop* m_loop;
    bool m_started = false;
    // Touched under the main loop's lock only.
    pa_context* m_context = nullptr;
    std::optional<Pending> m_pending;
    std::optional<SoundFormat> m_readyFormat;    // of the stream kept ready
    std::list<std::unique_ptr<Voice>> m_voices;  // the latest last
};

}  // namespace
}  // namespace platform

// Ownership passes to the caller, which holds it in a unique_ptr.
extern "C" __attribute__((visibility("default"))) platform::AudioOutput* gbx_create_audio_output(
    const platform::AudioIdentity* identity, platform::AudioEvents* events)
{
    return new platform::PulseAudioOutput(*identity, *events);
}

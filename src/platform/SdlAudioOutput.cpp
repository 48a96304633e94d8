// The sound module: the audio device through SDL2, with the one voice mixed
// here, in SDL's callback.

#include "AudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

// About 12 ms, which is also what the sound server is asked to hold. While the
// device is open a new sound queues behind the silence already sent, so a
// shorter buffer would make a click on an open device more prompt; but at half
// this the sound broke up whenever the machine was busy.
constexpr Uint16 BufferFrames = 512;

// About 5 ms: long enough that a cut is no click, short enough to still be a cut.
constexpr int FadeFrames = OutputRate / 200;

struct Voice {
    SampleSpan samples;
    size_t position = 0;

    [[nodiscard]] bool done() const { return position >= samples.size(); }
    int next() { return samples[position++]; }
};

class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(const char* appName)
    {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, appName);
        // Opening audio starts SDL's event subsystem too, whose handlers would
        // swallow SIGINT and SIGTERM for as long as the device is open.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // PipeWire speaks PulseAudio's protocol too. Without a server SDL would
        // go on to ALSA, whose default device leads to the same server again
        // through a plugin that waits another 30 s on one that does not answer.
        // SDL_AUDIODRIVER in the environment still wins over this.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    }

    ~SdlAudioOutput() override
    {
        close();
        SDL_TLSCleanup();  // SDL keeps its error text per thread, and this one is not its own
    }

    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool open(std::string& problem) override
    {
        // A device whose sound server went away reports itself stopped.
        if (m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING)
            return true;
        close();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            problem = failure();
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = OutputRate;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = BufferFrames;
        wanted.callback = &SdlAudioOutput::fill;
        wanted.userdata = this;
        m_current = {};
        m_fading = {};
        m_fadeLeft = 0;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (m_device == 0) {
            problem = failure();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    void close() override
    {
        if (m_device == 0)
            return;
        SDL_CloseAudioDevice(m_device);
        m_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(SampleSpan sound) override
    {
        if (m_device == 0)
            return;
        SDL_LockAudioDevice(m_device);
        if (!m_current.done()) {
            m_fading = m_current;
            m_fadeLeft = FadeFrames;
        }
        m_current = {sound};
        SDL_UnlockAudioDevice(m_device);
    }

private:
    static void SDLCALL fill(void* output, Uint8* stream, int bytes)
    {
        // SDL hands over the buffer as bytes, in the sample format the device was opened with.
        auto* samples = reinterpret_cast<Sint16*>(stream);  // NOLINT(*-reinterpret-cast)
        static_cast<SdlAudioOutput*>(output)->mix(
            std::span(samples, size_t(bytes) / sizeof(Sint16)));
    }

    void mix(std::span<Sint16> out)
    {
        for (Sint16& sample : out) {
            int value = m_current.done() ? 0 : m_current.next();
            if (m_fadeLeft > 0) {
                if (!m_fading.done())
                    value += m_fading.next() * m_fadeLeft / (FadeFrames + 1);
                --m_fadeLeft;
            }
            sample = Sint16(std::clamp(value, -32768, 32767));
        }
    }

    static std::string failure()
    {
        const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (driver && std::string_view(driver) == "pulseaudio")
            return "no sound server (PulseAudio or PipeWire) could be reached";
        return SDL_GetError();
    }

    SDL_AudioDeviceID m_device = 0;
    // Touched by SDL's audio thread, and by the owner's only under the device's lock.
    Voice m_current;
    Voice m_fading;
    int m_fadeLeft = 0;
};

}  // namespace
}  // namespace platform

// Ownership passes to the caller, which holds it in a unique_ptr.
extern "C" __attribute__((visibility("default"))) platform::AudioOutput* gbx_create_audio_output(
    const char* appName)
{
    return new platform::SdlAudioOutput(appName);
}

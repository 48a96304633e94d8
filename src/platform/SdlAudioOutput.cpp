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

    bool done() const { return position >= samples.size(); }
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
        if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PLAYING)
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
        current_ = {};
        fading_ = {};
        fadeLeft_ = 0;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            problem = failure();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void close() override
    {
        if (device_ == 0)
            return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play(SampleSpan sound) override
    {
        if (device_ == 0)
            return;
        SDL_LockAudioDevice(device_);
        if (!current_.done()) {
            fading_ = current_;
            fadeLeft_ = FadeFrames;
        }
        current_ = {sound};
        SDL_UnlockAudioDevice(device_);
    }

private:
    static void SDLCALL fill(void* output, Uint8* stream, int bytes)
    {
        static_cast<SdlAudioOutput*>(output)->mix(reinterpret_cast<Sint16*>(stream),
                                                  size_t(bytes) / sizeof(Sint16));
    }

    void mix(Sint16* out, size_t frames)
    {
        for (size_t i = 0; i < frames; ++i) {
            int value = current_.done() ? 0 : current_.next();
            if (fadeLeft_ > 0) {
                if (!fading_.done())
                    value += fading_.next() * fadeLeft_ / (FadeFrames + 1);
                --fadeLeft_;
            }
            out[i] = Sint16(std::clamp(value, -32768, 32767));
        }
    }

    static std::string failure()
    {
        const char* driver = SDL_GetHint(SDL_HINT_AUDIODRIVER);
        if (driver && std::string_view(driver) == "pulseaudio")
            return "no sound server (PulseAudio or PipeWire) could be reached";
        return SDL_GetError();
    }

    SDL_AudioDeviceID device_ = 0;
    // Touched by SDL's audio thread, and by the owner's only under the device's lock.
    Voice current_;
    Voice fading_;
    int fadeLeft_ = 0;
};

}  // namespace
}  // namespace platform

// Ownership passes to the caller, which holds it in a unique_ptr.
extern "C" __attribute__((visibility("default"))) platform::AudioOutput* gbx_create_audio_output(
    const char* appName)
{
    return new platform::SdlAudioOutput(appName);
}

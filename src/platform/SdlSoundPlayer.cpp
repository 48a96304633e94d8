#include "SdlSoundPlayer.h"

#include "Application.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <QFile>
#include <QStringList>

#include <climits>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Every sound is converted to the device's format once, when it is decoded,
// so a reopened device plays the same data and the mixer never converts.
constexpr int Rate = 44100;
constexpr SDL_AudioFormat Format = AUDIO_S16SYS;
constexpr int Channels = 1;
constexpr int BytesPerSecond = Rate * Channels * 2;

// About 12 ms: a sound starts promptly and still never drops out.
constexpr int BufferFrames = 512;

// The one mixing channel: starting a sound on it replaces the one playing.
constexpr int Channel = 0;

// SDL keeps at most this many devices open, numbered from 1.
constexpr SDL_AudioDeviceID MaxDeviceId = 16;

// A sound in the device's format, ready for the mixer.
struct DecodedSound {
    std::vector<Uint8> samples;
    Mix_Chunk chunk{};  // points into samples; the mixer never frees it
    Clock::duration length{};
};

std::unique_ptr<DecodedSound> Decode(const QString& path)
{
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(QFile::encodeName(path).constData(), &spec, &data, &size))
        return nullptr;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wave(data, &SDL_FreeWAV);

    // SDL_AudioCVT rather than SDL_AudioStream: the stream's flush drops the
    // resampler's last few milliseconds.
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, int(spec.freq), Format, Channels,
                          Rate) < 0 ||
        size == 0 || size > INT_MAX / Uint32(cvt.len_mult))
        return nullptr;
    auto sound = std::make_unique<DecodedSound>();
    sound->samples.resize(size_t(size) * size_t(cvt.len_mult));
    std::memcpy(sound->samples.data(), data, size);
    cvt.buf = sound->samples.data();
    cvt.len = int(size);
    if (SDL_ConvertAudio(&cvt) != 0 || cvt.len_cvt <= 0)
        return nullptr;
    sound->samples.resize(size_t(cvt.len_cvt));
    sound->chunk = {0, sound->samples.data(), Uint32(cvt.len_cvt), MIX_MAX_VOLUME};
    sound->length = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(cvt.len_cvt) / BytesPerSecond));
    return sound;
}

// The mixer keeps its device's id to itself. It is the only device this
// process opens, so the device works while some device plays; one whose sound
// server went away reports itself stopped.
bool MixerDeviceWorks()
{
    for (SDL_AudioDeviceID id = 1; id <= MaxDeviceId; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            return true;
    }
    return false;
}

// Without a sound server SDL falls back to ALSA, which prints its own
// configuration errors at every attempt; the player says it once instead.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// Everything SDL happens on the engine's own thread; the caller's side only
// leaves requests for it.
class SdlSoundPlayer::Engine {
public:
    explicit Engine(std::chrono::milliseconds linger) : linger_(linger) {}

    void play(const QString& path)
    {
        {
            const std::scoped_lock lock(mutex_);
            pendingPlay_ = path;  // an earlier request not yet started is cut off anyway
        }
        wake_.notify_one();
    }

    void preload(const QString& path)
    {
        {
            const std::scoped_lock lock(mutex_);
            pendingPreloads_ << path;
        }
        wake_.notify_one();
    }

private:
    void run(const std::stop_token& stop);
    void start(const QString& path);
    DecodedSound* decoded(const QString& path);
    bool openDevice();
    void closeDevice();
    void reportFailure();

    const std::chrono::milliseconds linger_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<QString> pendingPlay_;
    QStringList pendingPreloads_;

    // Touched by the engine's thread only.
    std::unordered_map<QString, std::unique_ptr<DecodedSound>> sounds_;  // null: undecodable
    bool deviceOpen_ = false;
    Clock::time_point closeAt_;
    bool failureReported_ = false;

    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};  // last: starts last
};

void SdlSoundPlayer::Engine::run(const std::stop_token& stop)
{
    snd_lib_error_set_handler(&IgnoreAlsaError);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, AppTitle().toUtf8().constData());
    // Opening audio starts SDL's event subsystem too, whose handlers would swallow
    // SIGINT and SIGTERM for as long as the device is open.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

    std::unique_lock lock(mutex_);
    const auto hasWork = [this] { return pendingPlay_ || !pendingPreloads_.isEmpty(); };
    while (!stop.stop_requested()) {
        if (deviceOpen_)
            wake_.wait_until(lock, stop, closeAt_, hasWork);
        else
            wake_.wait(lock, stop, hasWork);
        if (stop.stop_requested())
            break;

        // A sound asked for goes before any decoding ahead.
        if (pendingPlay_) {
            const QString path = *std::exchange(pendingPlay_, std::nullopt);
            lock.unlock();
            start(path);
        } else if (!pendingPreloads_.isEmpty()) {
            const QString path = pendingPreloads_.takeFirst();
            lock.unlock();
            decoded(path);
        } else if (deviceOpen_ && Clock::now() >= closeAt_) {
            lock.unlock();
            closeDevice();
        }
        if (!lock.owns_lock())
            lock.lock();
    }
    lock.unlock();
    closeDevice();
    SDL_TLSCleanup();  // SDL keeps its error text per thread, and this one is not its own
}

void SdlSoundPlayer::Engine::start(const QString& path)
{
    DecodedSound* sound = path.isEmpty() ? nullptr : decoded(path);
    if (!sound) {
        if (deviceOpen_) {
            Mix_HaltChannel(Channel);
            closeAt_ = Clock::now() + linger_;
        }
        return;
    }
    if (!openDevice())
        return;
    Mix_PlayChannel(Channel, &sound->chunk, 0);
    closeAt_ = Clock::now() + sound->length + linger_;
}

DecodedSound* SdlSoundPlayer::Engine::decoded(const QString& path)
{
    auto known = sounds_.find(path);
    if (known == sounds_.end())
        known = sounds_.emplace(path, Decode(path)).first;
    return known->second.get();
}

bool SdlSoundPlayer::Engine::openDevice()
{
    if (deviceOpen_ && MixerDeviceWorks())
        return true;
    closeDevice();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportFailure();
        return false;
    }
    if (Mix_OpenAudioDevice(Rate, Format, Channels, BufferFrames, nullptr, 0) != 0) {
        reportFailure();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    deviceOpen_ = true;
    failureReported_ = false;
    return true;
}

void SdlSoundPlayer::Engine::closeDevice()
{
    if (!deviceOpen_)
        return;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen_ = false;
}

void SdlSoundPlayer::Engine::reportFailure()
{
    if (!failureReported_) {
        qWarning("%s: no sound until a sound server can be reached: %s", qPrintable(AppTitle()),
                 SDL_GetError());
    }
    failureReported_ = true;
}

SdlSoundPlayer::SdlSoundPlayer(std::chrono::milliseconds linger)
    : engine_(std::make_unique<Engine>(linger))
{
}

SdlSoundPlayer::~SdlSoundPlayer() = default;

void SdlSoundPlayer::Play(const QString& path)
{
    engine_->play(path);
}

void SdlSoundPlayer::Preload(const QString& path)
{
    engine_->preload(path);
}

}  // namespace platform

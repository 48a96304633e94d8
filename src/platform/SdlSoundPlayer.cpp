#include "SdlSoundPlayer.h"

#include "AudioOutput.h"
#include "WaveFile.h"
#include "config.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;

// Only for a player that was never closed: the program closes its own at exit
// with a much shorter bound.
constexpr std::chrono::milliseconds DestructionLimit{2000};

Clock::duration Length(const Samples& sound)
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(double(sound.size()) / OutputRate));
}

}  // namespace

// Everything audio happens on the engine's own thread; the caller's side only
// leaves requests for it. The thread shares the engine, so that one left behind
// at exit still has it for as long as it runs.
class SdlSoundPlayer::Engine : public std::enable_shared_from_this<Engine> {
public:
    Engine(std::chrono::milliseconds linger, QString module)
        : linger_(linger), module_(std::move(module))
    {
    }

    void launch()
    {
        thread_ = std::jthread(
            [self = shared_from_this()](const std::stop_token& stop) { self->run(stop); });
    }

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

    // Asks the thread to end and waits for it, at most `limit`.
    bool finish(std::chrono::milliseconds limit)
    {
        thread_.request_stop();
        std::unique_lock lock(mutex_);
        if (!finishedChanged_.wait_for(lock, limit, [this] { return finished_; }))
            return false;
        lock.unlock();
        thread_.join();
        return true;
    }

    // For a thread stuck in the sound server's client library: it goes on
    // alone, and the engine ends with it.
    void abandon() { thread_.detach(); }

private:
    void run(const std::stop_token& stop);
    void start(const QString& path);
    const Samples* decoded(const QString& path);
    AudioOutput* output();
    bool openDevice();
    void closeDevice();

    const std::chrono::milliseconds linger_;

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::optional<QString> pendingPlay_;
    QStringList pendingPreloads_;
    std::condition_variable finishedChanged_;
    bool finished_ = false;

    // Touched by the engine's thread only.
    std::unordered_map<QString, std::optional<Samples>> sounds_;  // nullopt: undecodable
    QLibrary module_;
    bool moduleTried_ = false;
    std::unique_ptr<AudioOutput> output_;
    bool deviceOpen_ = false;
    Clock::time_point closeAt_;
    bool failureReported_ = false;

    std::jthread thread_;
};

void SdlSoundPlayer::Engine::run(const std::stop_token& stop)
{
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
            const bool lastOne = pendingPreloads_.isEmpty();
            lock.unlock();
            decoded(path);
            // Readiness includes the module, so that the first click only opens the device.
            if (lastOne)
                output();
        } else if (deviceOpen_ && Clock::now() >= closeAt_) {
            lock.unlock();
            closeDevice();
        }
        if (!lock.owns_lock())
            lock.lock();
    }
    lock.unlock();
    closeDevice();
    output_.reset();

    lock.lock();
    finished_ = true;
    lock.unlock();
    finishedChanged_.notify_all();
}

void SdlSoundPlayer::Engine::start(const QString& path)
{
    const Samples* sound = path.isEmpty() ? nullptr : decoded(path);
    if (!sound) {
        if (deviceOpen_) {
            output_->play({});
            closeAt_ = Clock::now() + linger_;
        }
        return;
    }
    if (!openDevice())
        return;
    output_->play(*sound);
    closeAt_ = Clock::now() + Length(*sound) + linger_;
}

const Samples* SdlSoundPlayer::Engine::decoded(const QString& path)
{
    auto known = sounds_.find(path);
    if (known == sounds_.end()) {
        std::optional<Samples> samples = DecodeWave(path, OutputRate);
        if (samples && samples->empty())
            samples.reset();
        known = sounds_.emplace(path, std::move(samples)).first;
    }
    return known->second ? &*known->second : nullptr;
}

// Loaded once, at the first need; a module that cannot be loaded is said once
// and leaves the program silent.
AudioOutput* SdlSoundPlayer::Engine::output()
{
    if (output_ || std::exchange(moduleTried_, true))
        return output_.get();
    const auto create =
        reinterpret_cast<GbxCreateAudioOutput>(module_.resolve(GbxCreateAudioOutputSymbol));
    if (!create) {
        qWarning("%s: no sound, since the sound module could not be loaded: %s", GBX_TITLE,
                 qPrintable(module_.errorString()));
        return nullptr;
    }
    output_.reset(create(GBX_TITLE));
    return output_.get();
}

bool SdlSoundPlayer::Engine::openDevice()
{
    AudioOutput* device = output();
    if (!device)
        return false;
    std::string problem;
    deviceOpen_ = device->open(problem);
    if (!deviceOpen_ && !failureReported_) {
        qWarning("%s: %s", GBX_TITLE, problem.c_str());
        failureReported_ = true;
    } else if (deviceOpen_) {
        failureReported_ = false;
    }
    return deviceOpen_;
}

void SdlSoundPlayer::Engine::closeDevice()
{
    if (!deviceOpen_)
        return;
    output_->close();
    deviceOpen_ = false;
}

SdlSoundPlayer::SdlSoundPlayer(std::chrono::milliseconds linger, QString module)
    : engine_(std::make_shared<Engine>(
          linger, module.isEmpty()
                      ? QDir(QCoreApplication::applicationDirPath()).filePath(ModuleFileName())
                      : std::move(module)))
{
    engine_->launch();
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    Close(DestructionLimit);
}

QString SdlSoundPlayer::ModuleFileName()
{
    return QStringLiteral(GBX_SOUND_MODULE);
}

void SdlSoundPlayer::Play(const QString& path)
{
    if (engine_)
        engine_->play(path);
}

void SdlSoundPlayer::Preload(const QString& path)
{
    if (engine_)
        engine_->preload(path);
}

bool SdlSoundPlayer::Close(std::chrono::milliseconds limit)
{
    if (!engine_)
        return true;
    const bool finished = engine_->finish(limit);
    if (!finished)
        engine_->abandon();
    engine_.reset();
    return finished;
}

}  // namespace platform

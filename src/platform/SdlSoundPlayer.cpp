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

Clock::duration lengthOf(const Samples& sound)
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
    Engine(std::chrono::milliseconds linger, const QString& module)
        : m_linger(linger), m_module(module)
    {
    }

    void launch()
    {
        m_thread = std::jthread(
            [self = shared_from_this()](const std::stop_token& stop) { self->run(stop); });
    }

    void play(const QString& path)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_pendingPlay = path;  // an earlier request not yet started is cut off anyway
        }
        m_wake.notify_one();
    }

    void preload(const QString& path)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_pendingPreloads << path;
        }
        m_wake.notify_one();
    }

    // Asks the thread to end and waits for it, at most `limit`.
    bool finish(std::chrono::milliseconds limit)
    {
        m_thread.request_stop();
        std::unique_lock lock(m_mutex);
        if (!m_finishedChanged.wait_for(lock, limit, [this] { return m_finished; }))
            return false;
        lock.unlock();
        m_thread.join();
        return true;
    }

    // For a thread stuck in the sound server's client library: it goes on
    // alone, and the engine ends with it.
    void abandon() { m_thread.detach(); }

private:
    void run(const std::stop_token& stop);
    void start(const QString& path);
    const Samples* decoded(const QString& path);
    AudioOutput* output();
    bool openDevice();
    void closeDevice();

    const std::chrono::milliseconds m_linger;

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::optional<QString> m_pendingPlay;
    QStringList m_pendingPreloads;
    std::condition_variable m_finishedChanged;
    bool m_finished = false;

    // Touched by the engine's thread only.
    std::unordered_map<QString, std::optional<Samples>> m_sounds;  // nullopt: undecodable
    QLibrary m_module;
    bool m_moduleTried = false;
    std::unique_ptr<AudioOutput> m_output;
    bool m_deviceOpen = false;
    Clock::time_point m_closeAt;
    bool m_failureReported = false;

    std::jthread m_thread;
};

void SdlSoundPlayer::Engine::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    const auto hasWork = [this] { return m_pendingPlay || !m_pendingPreloads.isEmpty(); };
    while (!stop.stop_requested()) {
        if (m_deviceOpen)
            m_wake.wait_until(lock, stop, m_closeAt, hasWork);
        else
            m_wake.wait(lock, stop, hasWork);
        if (stop.stop_requested())
            break;

        // A sound asked for goes before any decoding ahead.
        if (m_pendingPlay) {
            const QString path = *std::exchange(m_pendingPlay, std::nullopt);
            lock.unlock();
            start(path);
        } else if (!m_pendingPreloads.isEmpty()) {
            const QString path = m_pendingPreloads.takeFirst();
            const bool lastOne = m_pendingPreloads.isEmpty();
            lock.unlock();
            decoded(path);
            // Readiness includes the module, so that the first click only opens the device.
            if (lastOne)
                output();
        } else if (m_deviceOpen && Clock::now() >= m_closeAt) {
            lock.unlock();
            closeDevice();
        }
        if (!lock.owns_lock())
            lock.lock();
    }
    lock.unlock();
    closeDevice();
    m_output.reset();

    lock.lock();
    m_finished = true;
    lock.unlock();
    m_finishedChanged.notify_all();
}

void SdlSoundPlayer::Engine::start(const QString& path)
{
    const Samples* sound = path.isEmpty() ? nullptr : decoded(path);
    if (!sound) {
        if (m_deviceOpen) {
            m_output->play({});
            m_closeAt = Clock::now() + m_linger;
        }
        return;
    }
    if (!openDevice())
        return;
    m_output->play(*sound);
    m_closeAt = Clock::now() + lengthOf(*sound) + m_linger;
}

const Samples* SdlSoundPlayer::Engine::decoded(const QString& path)
{
    auto known = m_sounds.find(path);
    if (known == m_sounds.end()) {
        std::optional<Samples> samples = decodeWave(path, OutputRate);
        if (samples && samples->empty())
            samples.reset();
        known = m_sounds.emplace(path, std::move(samples)).first;
    }
    return known->second ? &*known->second : nullptr;
}

// Loaded once, at the first need; a module that cannot be loaded is said once
// and leaves the program silent.
AudioOutput* SdlSoundPlayer::Engine::output()
{
    if (m_output || std::exchange(m_moduleTried, true))
        return m_output.get();
    // The symbol's type is the module's promise; QLibrary only knows it as a function.
    const auto create = reinterpret_cast<GbxCreateAudioOutput>(  // NOLINT(*-reinterpret-cast)
        m_module.resolve(GbxCreateAudioOutputSymbol));
    if (!create) {
        qWarning("%s: no sound, since the sound module could not be loaded: %s",
                 config::Title.data(), qPrintable(m_module.errorString()));
        return nullptr;
    }
    m_output.reset(create(config::Title.data()));
    return m_output.get();
}

bool SdlSoundPlayer::Engine::openDevice()
{
    AudioOutput* device = output();
    if (!device)
        return false;
    std::string problem;
    m_deviceOpen = device->open(problem);
    if (!m_deviceOpen && !m_failureReported) {
        qWarning("%s: %s", config::Title.data(), problem.c_str());
        m_failureReported = true;
    } else if (m_deviceOpen) {
        m_failureReported = false;
    }
    return m_deviceOpen;
}

void SdlSoundPlayer::Engine::closeDevice()
{
    if (!m_deviceOpen)
        return;
    m_output->close();
    m_deviceOpen = false;
}

SdlSoundPlayer::SdlSoundPlayer(std::chrono::milliseconds linger, QString module)
    : m_engine(std::make_shared<Engine>(
          linger, module.isEmpty()
                      ? QDir(QCoreApplication::applicationDirPath()).filePath(moduleFileName())
                      : std::move(module)))
{
    m_engine->launch();
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    close(DestructionLimit);
}

QString SdlSoundPlayer::moduleFileName()
{
    return QStringLiteral(GBX_SOUND_MODULE);
}

void SdlSoundPlayer::play(const QString& path)
{
    if (m_engine)
        m_engine->play(path);
}

void SdlSoundPlayer::preload(const QString& path)
{
    if (m_engine)
        m_engine->preload(path);
}

bool SdlSoundPlayer::close(std::chrono::milliseconds limit)
{
    if (!m_engine)
        return true;
    const bool finished = m_engine->finish(limit);
    if (!finished)
        m_engine->abandon();
    m_engine.reset();
    return finished;
}

}  // namespace platform

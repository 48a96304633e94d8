#include "ThreadedSoundPlayer.h"

#include "AudioOutput.h"
#include "FlacFile.h"
#include "WaveFile.h"
#include "config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// Only for a player that was never closed: the program closes its own at exit
// with a much shorter bound.
constexpr std::chrono::milliseconds DestructionLimit{2000};

// How long a request waits for the sound before it to begin; after that the
// time it was handed over counts as its start.
constexpr std::chrono::milliseconds StartWait{300};

// What a new stream takes to start, as far as the next sound is handed over
// ahead of its time for it: a graph's period is far shorter, and a longer wait
// was something else.
constexpr std::chrono::milliseconds MaxStreamDelay{100};

struct Request {
    QString path;
    QString title;
    Clock::time_point askedAt;
};

// The sound last handed to the output, which the requests after it keep
// their distance from.
struct Handed {
    Clock::time_point askedAt;
    Clock::time_point startedAt;  // when it began to play, or was handed over until then
    Clock::duration length{};
};

// What every FLAC stream begins with: no other file is handed to the codec.
bool isFlac(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == "fLaC";
}

}  // namespace

// Everything audio happens on the engine's own thread; the caller's side only
// leaves requests for it. The thread shares the engine, so that one left behind
// at exit still has it for as long as it runs.
class ThreadedSoundPlayer::Engine final : public std::enable_shared_from_this<Engine>,
                                          public AudioEvents {
public:
    explicit Engine(const QString& module)
        : m_module(module),
          m_flacModule(QFileInfo(module).dir().filePath(QStringLiteral(GBX_FLAC_MODULE)))
    {
    }

    void launch()
    {
        m_thread = std::jthread(
            [self = shared_from_this()](const std::stop_token& stop) { self->run(stop); });
    }

    void play(const QString& path, const QString& title)
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_requests.push_back({path, title, Clock::now()});
            ++m_changes;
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

    // For a thread stuck where it cannot be stopped: it goes on alone, and the
    // engine ends with it.
    void abandon() { m_thread.detach(); }

    // From the output's thread.
    void started(Clock::duration delay) override
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_startedAt = Clock::now();
            m_streamDelay = std::min<Clock::duration>(delay, MaxStreamDelay);
            ++m_changes;
        }
        m_wake.notify_one();
    }

    void reached() override
    {
        const std::scoped_lock lock(m_mutex);
        m_failureReported = false;
    }

    void unreachable(const std::string& problem) override
    {
        {
            const std::scoped_lock lock(m_mutex);
            if (!std::exchange(m_failureReported, true))
                qWarning("%s: %s", config::Title.data(), problem.c_str());
            // The sound handed over will never begin: the requests after it
            // need not wait for it, or they would play late once a server is back.
            m_handed.reset();
            ++m_changes;
        }
        m_wake.notify_one();
    }

private:
    void run(const std::stop_token& stop);
    [[nodiscard]] std::optional<Clock::time_point> due(const Request& request) const;
    void start(const Request& request);
    const WaveSound* decoded(const QString& path);
    std::optional<WaveSound> decode(const QString& path);
    AudioOutput* output();
    void mapModuleAside();

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Request> m_requests;
    QStringList m_pendingPreloads;
    std::optional<Clock::time_point> m_startedAt;  // of the sound last handed over
    Clock::duration m_streamDelay{};               // from its stream's making to its start
    quint64 m_changes = 0;                         // of the requests and of m_startedAt
    bool m_failureReported = false;
    std::condition_variable m_finishedChanged;
    bool m_finished = false;
    std::optional<Handed> m_handed;  // under the lock: set by the thread, dropped by unreachable()

    // Touched by the engine's thread only.
    std::unordered_map<QString, std::optional<WaveSound>> m_sounds;  // nullopt: undecodable
    std::optional<SoundFormat> m_readyFormat;                        // the preloaded sounds'
    bool m_connectAsked = false;
    std::jthread m_moduleMapper;
    std::atomic<bool> m_moduleMapped{false};  // set by the mapper's thread
    QLibrary m_module;
    bool m_moduleTried = false;
    QLibrary m_flacModule;  // beside the sound module
    bool m_flacModuleFailed = false;
    std::unique_ptr<AudioOutput> m_output;

    std::jthread m_thread;
};

// When a request is to be handed over; nullopt for at once. A request asked
// for while the last sound still played keeps its distance from that one's
// request, counted from when that sound began, so that a delay in starting the
// first of two sounds does not eat the pause between them.
std::optional<Clock::time_point> ThreadedSoundPlayer::Engine::due(const Request& request) const
{
    if (!m_handed)
        return std::nullopt;
    // Not begun yet (the server is being reached, or the stream made): the
    // request waits for the start rather than cut the sound off unheard.
    if (!m_startedAt && m_handed->length > Clock::duration::zero() &&
        Clock::now() < m_handed->startedAt + StartWait)
        return m_handed->startedAt + StartWait;
    const Clock::time_point start = m_startedAt.value_or(m_handed->startedAt);
    if (request.askedAt >= start + m_handed->length)
        return std::nullopt;
    // Handed over as much ahead as the last sound took to start (15 to 55 ms
    // on PipeWire, under 1 ms on PulseAudio), so that it is heard on time.
    return start + (request.askedAt - m_handed->askedAt) - m_streamDelay;
}

void ThreadedSoundPlayer::Engine::run(const std::stop_token& stop)
{
    std::unique_lock lock(m_mutex);
    while (!stop.stop_requested()) {
        if (!m_requests.empty()) {
            const std::optional<Clock::time_point> when = due(m_requests.front());
            const Clock::time_point now = Clock::now();
            if (when && *when > now) {
                const auto seen = m_changes;
                m_wake.wait_until(lock, stop, *when, [&] { return m_changes != seen; });
                continue;
            }
            // Left out when the next one is due already: a burst of requests
            // that came while the thread was busy does not pile up.
            if (m_requests.size() > 1 && when) {
                const std::optional<Clock::time_point> next = due(m_requests[1]);
                if (!next || *next <= now) {
                    m_requests.pop_front();
                    continue;
                }
            }
            const Request request = m_requests.front();
            m_requests.pop_front();
            lock.unlock();
            start(request);
        } else if (!m_pendingPreloads.isEmpty()) {
            const QString path = m_pendingPreloads.takeFirst();
            const bool lastOne = m_pendingPreloads.isEmpty();
            lock.unlock();
            mapModuleAside();
            const WaveSound* sound = decoded(path);
            if (sound && !m_readyFormat)
                m_readyFormat = sound->format;
            // Readiness includes the module, the server's connection and a
            // stream in the sounds' format, so that the first click only
            // starts that stream. Asked for as soon as the module is mapped,
            // so that the server's answers come while sounds are decoded.
            if (m_readyFormat && !m_connectAsked && (lastOne || m_moduleMapped)) {
                m_connectAsked = true;
                if (AudioOutput* device = output())
                    device->connect(*m_readyFormat);
            }
        } else {
            m_wake.wait(lock, stop,
                        [this] { return !m_requests.empty() || !m_pendingPreloads.isEmpty(); });
            continue;
        }
        lock.lock();
    }
    lock.unlock();
    m_output.reset();
    if (m_moduleMapper.joinable())
        m_moduleMapper.join();

    lock.lock();
    m_finished = true;
    lock.unlock();
    m_finishedChanged.notify_all();
}

void ThreadedSoundPlayer::Engine::start(const Request& request)
{
    const WaveSound* sound = request.path.isEmpty() ? nullptr : decoded(request.path);
    AudioOutput* device = (sound || m_output) ? output() : nullptr;
    const Clock::time_point now = Clock::now();
    {
        const std::scoped_lock lock(m_mutex);
        m_startedAt.reset();
        m_handed = Handed{request.askedAt, now,
                          sound ? std::chrono::duration_cast<Clock::duration>(
                                      std::chrono::duration<double>(sound->seconds()))
                                : Clock::duration::zero()};
    }
    if (!device)
        return;
    if (sound)
        device->play({sound->format, sound->data}, request.title.toStdString());
    else
        device->play({}, {});
}

const WaveSound* ThreadedSoundPlayer::Engine::decoded(const QString& path)
{
    auto known = m_sounds.find(path);
    if (known == m_sounds.end())
        known = m_sounds.emplace(path, decode(path)).first;
    return known->second ? &*known->second : nullptr;
}

// A WAVE file is read here, a FLAC one (the voices of other languages) by the
// FLAC module, loaded at the first such file.
std::optional<WaveSound> ThreadedSoundPlayer::Engine::decode(const QString& path)
{
    if (std::optional<WaveSound> wave = decodeWave(path))
        return wave;
    if (!QFileInfo(path).isFile() || !isFlac(path))
        return std::nullopt;
    // The symbol's type is the module's promise; QLibrary only knows it as a function.
    const auto read = reinterpret_cast<GbxReadFlacFile>(  // NOLINT(*-reinterpret-cast)
        m_flacModule.resolve(GbxReadFlacFileSymbol));
    if (!read) {
        if (!std::exchange(m_flacModuleFailed, true))
            qWarning("%s: no FLAC sounds, since their module could not be loaded: %s",
                     config::Title.data(), qPrintable(m_flacModule.errorString()));
        return std::nullopt;
    }
    WaveSound sound;
    if (!read(QFile::encodeName(path).constData(), &sound.format, &sound.data))
        return std::nullopt;
    return sound;
}

// The module and the sound server's libraries it needs are mapped and
// relocated on a thread of their own while this one decodes the sounds, on a
// second core where there is one.
void ThreadedSoundPlayer::Engine::mapModuleAside()
{
    if (m_moduleMapper.joinable() || m_moduleTried)
        return;
    m_moduleMapper = std::jthread([this, file = m_module.fileName()] {
        QLibrary(file).load();  // stays loaded for the engine's own QLibrary
        m_moduleMapped = true;
    });
}

// Loaded once, at the first need; a module that cannot be loaded is said once
// and leaves the program silent.
AudioOutput* ThreadedSoundPlayer::Engine::output()
{
    if (m_output || std::exchange(m_moduleTried, true))
        return m_output.get();
    if (m_moduleMapper.joinable())
        m_moduleMapper.join();
    // The symbol's type is the module's promise; QLibrary only knows it as a function.
    const auto create = reinterpret_cast<GbxCreateAudioOutput>(  // NOLINT(*-reinterpret-cast)
        m_module.resolve(GbxCreateAudioOutputSymbol));
    if (!create) {
        qWarning("%s: no sound, since the sound module could not be loaded: %s",
                 config::Title.data(), qPrintable(m_module.errorString()));
        return nullptr;
    }
    const auto text = [](QLatin1StringView latin) {
        return std::string(latin.data(), latin.size());
    };
    const AudioIdentity identity{text(config::Title), text(config::AppId), text(config::AppId)};
    m_output.reset(create(&identity, this));
    return m_output.get();
}

ThreadedSoundPlayer::ThreadedSoundPlayer(QString module)
    : m_engine(std::make_shared<Engine>(
          module.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(moduleFileName())
                           : std::move(module)))
{
    m_engine->launch();
}

ThreadedSoundPlayer::~ThreadedSoundPlayer()
{
    close(DestructionLimit);
}

QString ThreadedSoundPlayer::moduleFileName()
{
    return QStringLiteral(GBX_SOUND_MODULE);
}

void ThreadedSoundPlayer::play(const QString& path, const QString& title)
{
    if (m_engine)
        m_engine->play(path, title);
}

void ThreadedSoundPlayer::preload(const QString& path)
{
    if (m_engine)
        m_engine->preload(path);
}

bool ThreadedSoundPlayer::close(std::chrono::milliseconds limit)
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

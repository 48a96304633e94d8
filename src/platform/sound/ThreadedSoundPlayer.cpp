#include "ThreadedSoundPlayer.h"

#include "AudioOutput.h"
#include "FlacFile.h"
#include "WaveFile.h"
#include "config.h"
#include "platform/Modules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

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
struct LastSound {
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
        : m_module(module), m_flacModule(modulePath(QStringLiteral(GBX_FLAC_MODULE)))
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
    void started(Clock::duration delay, bool onReadyStream) override
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_startedAt = Clock::now();
            (onReadyStream ? m_readyStreamDelay : m_newStreamDelay) =
                std::min<Clock::duration>(delay, MaxStreamDelay);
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
            m_lastSound.reset();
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
    std::optional<WaveSound> decodeFlac(const QString& path);
    [[nodiscard]] std::optional<SoundFormat> commonFormat() const;
    AudioOutput* loadOutput();

    std::mutex m_mutex;
    std::condition_variable_any m_wake;
    std::deque<Request> m_requests;
    QStringList m_pendingPreloads;
    std::optional<Clock::time_point> m_startedAt;  // of the sound last handed over
    // The latest sounds' from their stream's making, or the ready stream's
    // uncorking, to their start.
    Clock::duration m_newStreamDelay{};
    Clock::duration m_readyStreamDelay{};
    quint64 m_changes = 0;  // of the requests and of m_startedAt
    bool m_failureReported = false;
    std::condition_variable m_finishedChanged;
    bool m_finished = false;
    // Under the lock: set by the thread, dropped by unreachable().
    std::optional<LastSound> m_lastSound;

    // Touched by the engine's thread only.
    std::unordered_map<QString, std::optional<WaveSound>> m_sounds;  // nullopt: undecodable
    std::optional<SoundFormat> m_readyFormat;  // of the stream the output keeps ready
    QLibrary m_module;
    bool m_moduleTried = false;
    QLibrary m_flacModule;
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
    if (!m_lastSound)
        return std::nullopt;
    // Not begun yet (the server is being reached, or the stream made): the
    // request waits for the start rather than cut the sound off unheard.
    if (!m_startedAt && m_lastSound->length > Clock::duration::zero() &&
        Clock::now() < m_lastSound->startedAt + StartWait)
        return m_lastSound->startedAt + StartWait;
    const Clock::time_point start = m_startedAt.value_or(m_lastSound->startedAt);
    if (request.askedAt >= start + m_lastSound->length)
        return std::nullopt;
    // Handed over as much ahead as a sound took to start on the kind of
    // stream this one is likely to take, so that it is heard on time: a new
    // stream takes 15 to 55 ms on PipeWire and under 1 ms on PulseAudio, the
    // ready one less. A sound in the ready stream's format finds one, as one is
    // made again after each sound; the sound before it may have found none.
    const auto known = m_sounds.find(request.path);
    const bool onReadyStream = known != m_sounds.end() && known->second && m_readyFormat &&
                               known->second->format == *m_readyFormat;
    return start + (request.askedAt - m_lastSound->askedAt) -
           (onReadyStream ? m_readyStreamDelay : m_newStreamDelay);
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
            decoded(path);
            // Readiness includes the module, the server's connection and a
            // stream in the sounds' format, so that the first click only
            // starts that stream.
            if (lastOne) {
                m_readyFormat = commonFormat();
                if (m_readyFormat) {
                    if (AudioOutput* output = loadOutput())
                        output->keepReady(*m_readyFormat);
                }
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

    lock.lock();
    m_finished = true;
    lock.unlock();
    m_finishedChanged.notify_all();
}

void ThreadedSoundPlayer::Engine::start(const Request& request)
{
    const WaveSound* sound = request.path.isEmpty() ? nullptr : decoded(request.path);
    AudioOutput* output = (sound || m_output) ? loadOutput() : nullptr;
    const Clock::time_point now = Clock::now();
    {
        const std::scoped_lock lock(m_mutex);
        m_startedAt.reset();
        m_lastSound = LastSound{request.askedAt, now,
                                sound ? std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(sound->seconds()))
                                      : Clock::duration::zero()};
    }
    if (!output)
        return;
    if (!sound) {
        output->play({}, {});
        return;
    }
    // A sound of a format new to the player may tip the balance; the stream
    // made ready for it now serves the clicks after this one.
    if (const std::optional<SoundFormat> common = commonFormat(); common != m_readyFormat) {
        m_readyFormat = common;
        output->keepReady(*common);
    }
    output->play({sound->format, sound->data}, request.title.toStdString());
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
    return decodeFlac(path);
}

// What the file lacks is said once, as each file is decoded once: a damaged
// voice plays with a gap, or not at all, and the user may ask why.
std::optional<WaveSound> ThreadedSoundPlayer::Engine::decodeFlac(const QString& path)
{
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
    FlacReading reading;
    read(QFile::encodeName(path).constData(), &sound.format, &sound.data, &reading);
    const QString file = QDir::toNativeSeparators(path);
    if (!reading.read) {
        qWarning("%s: %s is not played: %s", config::Title.data(), qPrintable(file),
                 reading.problem ? reading.problem : "it cannot be read");
        return std::nullopt;
    }
    if (reading.damagedFrames > 0)
        qWarning("%s: %s plays with %d damaged frame(s) left out: %s", config::Title.data(),
                 qPrintable(file), reading.damagedFrames, reading.problem);
    return sound;
}

// The format most of the sounds met so far share: the stream kept ready takes
// it, so that most clicks only start that stream. The program's own sounds
// share one; a sound of another format (one the user put in their place) then
// makes a stream of its own, as the first click does, and leaves the ready one
// alone. Another format takes over only once more sounds have it, so that two
// sounds of two formats played in turn do not remake the ready stream at every
// click.
std::optional<SoundFormat> ThreadedSoundPlayer::Engine::commonFormat() const
{
    std::vector<std::pair<SoundFormat, int>> counts;
    for (const auto& [path, sound] : m_sounds) {
        if (!sound)
            continue;
        const auto known =
            std::ranges::find(counts, sound->format, &std::pair<SoundFormat, int>::first);
        if (known == counts.end())
            counts.emplace_back(sound->format, 1);
        else
            ++known->second;
    }
    std::optional<SoundFormat> common = m_readyFormat;
    int most = 0;
    if (common) {
        const auto current =
            std::ranges::find(counts, *common, &std::pair<SoundFormat, int>::first);
        most = current == counts.end() ? 0 : current->second;
    }
    for (const auto& [format, count] : counts) {
        if (count > most) {
            common = format;
            most = count;
        }
    }
    return common;
}

// The output, its module loaded at the first call; a module that cannot be
// loaded is said once and leaves the program silent.
AudioOutput* ThreadedSoundPlayer::Engine::loadOutput()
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
    const auto text = [](QLatin1StringView latin) {
        return std::string(latin.data(), latin.size());
    };
    const AudioIdentity identity{text(config::Title), text(config::AppId), text(config::AppId)};
    m_output.reset(create(&identity, this));
    return m_output.get();
}

ThreadedSoundPlayer::ThreadedSoundPlayer(QString module)
    : m_engine(std::make_shared<Engine>(module.isEmpty() ? modulePath(moduleFileName())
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

/*
 * Watches, interrupts, records and measures the sound that a tested program plays. SoundServer
 * lists playback streams through pactl and can pause or restart the server's daemons. SinkRecorder
 * has parec write the sink's output to a WAV file, and Recording loads such a file as mono samples
 * and cuts it into windows with a loudness and a main frequency. parseWav() serves both: the
 * recorder uses it to see that data has begun to arrive, and the loader to find the samples. Stop
 * the recorder before loading its file, as parec completes the header when interrupted.
 */
#include "Sound.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <complex>
#include <csignal>
#include <numbers>
#include <span>

namespace gbx::e2e {

namespace {

// Where the samples lie in a WAV file and how they are stored. The offset counts from the start of
// the file.
struct WavLayout {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    qsizetype dataOffset = 0;
    qsizetype dataSize = 0;  // as far as `bytes` reaches
};

// Reads from any offset, aligned or not. There is no range check, so callers must make sure that
// the whole value lies inside the bytes.
template <typename T>
T littleEndianAt(const QByteArray& bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Finds the format and the sample data of a RIFF/WAVE file. A recorder that was killed may
// leave the data size at 0, so the data then runs to the end of the bytes.
std::optional<WavLayout> parseWav(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    qsizetype pos = 12;
    // Walks the chunks that follow the 12-byte file header. Each begins with a four-letter id and
    // a 32-bit size, so at least 8 bytes must remain to read one.
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype size = littleEndianAt<quint32>(bytes, pos + 4);
        const qsizetype body = pos + 8;
        // The fields read here end 16 bytes into the chunk, hence the length check. A chunk cut
        // shorter is passed over like an unknown one.
        if (id == "fmt " && body + 16 <= bytes.size()) {
            layout.format = littleEndianAt<quint16>(bytes, body);
            layout.channels = littleEndianAt<quint16>(bytes, body + 2);
            layout.sampleRate = int(littleEndianAt<quint32>(bytes, body + 4));
            layout.bitsPerSample = littleEndianAt<quint16>(bytes, body + 14);
        } else if (id == "data") {
            // The format must come before the data and name at least one channel, because
            // Recording::load() divides by the channel count.
            if (layout.channels == 0)
                return std::nullopt;
            const qsizetype available = bytes.size() - body;
            layout.dataOffset = body;
            // The size is cut to the bytes at hand. For data that starts at 44 in a 4096-byte
            // piece, a stated size of 100000 becomes 4052.
            layout.dataSize = (size == 0 || size > available) ? available : size;
            return layout;
        }
        // Chunks are padded to an even length: a body at 20 with size 5 is followed by the next
        // chunk at 26.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

// Transforms the values in place, without scaling. Their number must be a power of two, since the
// reordering and the merging both work by halves.
void fft(std::vector<std::complex<double>>& values)
{
    const size_t n = values.size();
    // Puts the values in bit-reversed order. j counts along with i but carries from the top bit
    // down: for n = 8, i = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j exchanges each pair
    // once; doing it twice would undo it.
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Merges neighbouring transforms of half the length into one of the full length, doubling
    // until the whole range is covered. The twiddle factor turns by one step for each k.
    for (size_t length = 2; length <= n; length <<= 1) {
        const double angle = -2 * std::numbers::pi / double(length);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t start = 0; start < n; start += length) {
            std::complex<double> twiddle(1);
            for (size_t k = 0; k < length / 2; ++k) {
                const auto even = values[start + k];
                const auto odd = values[start + k + length / 2] * twiddle;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

// Gives 0 for no samples instead of dividing by zero.
double rms(std::span<const float> samples)
{
    double sum = 0;
    for (const float s : samples)
        sum += double(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

// The strongest component: a Hann-windowed FFT, zero-padded for a fine grid, with the peak
// refined by a parabola through the log magnitudes around it.
double dominantFrequency(std::span<const float> samples, int sampleRate)
{
    // Padding to at least four times the length narrows the grid. For 2205 samples n becomes
    // 16384, as 8192 is below 8820, and at 44100 Hz the bins lie about 2.7 Hz apart.
    size_t n = 1;
    while (n < 4 * samples.size())
        n <<= 1;
    std::vector<std::complex<double>> spectrum(n);
    // Held at 1 or more so that a single sample does not divide by zero. It then gets weight 0,
    // and the function returns 0 as it does for silence.
    const double last = double(std::max<size_t>(samples.size() - 1, 1));
    for (size_t i = 0; i < samples.size(); ++i)
        spectrum[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / last));
    fft(spectrum);
    // Starts at bin 1 to leave out the constant part and to give the peak a left neighbour. The
    // search stays below n / 2 because the upper half mirrors the lower for real samples. At least
    // one sample is needed, which windows() ensures.
    size_t peak = 1;
    for (size_t k = 2; k < n / 2; ++k) {
        if (std::abs(spectrum[k]) > std::abs(spectrum[peak]))
            peak = k;
    }
    if (std::abs(spectrum[peak]) == 0)
        return 0;
    // The small addend keeps the logarithm finite when a neighbour is exactly zero; the peak
    // itself was checked above.
    const double left = std::log(std::abs(spectrum[peak - 1]) + 1e-12);
    const double centre = std::log(std::abs(spectrum[peak]));
    const double right = std::log(std::abs(spectrum[peak + 1]) + 1e-12);
    const double curvature = left - 2 * centre + right;
    // The top of the parabola lies this fraction of a bin away from the peak. Logarithms of 1, 2
    // and 1.5 give a curvature of -1.5 and an offset of about 0.17, towards the stronger right
    // side.
    const double offset = curvature == 0 ? 0 : 0.5 * (left - right) / curvature;
    return (double(peak) + offset) * sampleRate / double(n);
}

// The daemons that gbx-services starts for each sound server, as it names their pid files.
QStringList daemonsOf(const QString& server)
{
    if (server == u"pipewire")
        return {QStringLiteral("pipewire"), QStringLiteral("wireplumber"),
                QStringLiteral("pipewire-pulse")};
    return {QStringLiteral("pulseaudio")};
}

// Field 22 of /proc/PID/stat, which tells a process from a later one with the same id.
QByteArray startTimeOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    // The process name stands in parentheses and may itself contain spaces or parentheses, so the
    // split starts after the last closing one. That makes field 3 the element 0 and field 22 the
    // element 19. A process that is gone gives an empty result.
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
}

QString servicesDir()
{
    return qEnvironmentVariable("GBX_SERVICES_DIR");
}

}  // namespace

std::optional<QList<SinkInput>> listSinkInputs(const QProcessEnvironment& environment,
                                               QString* error)
{
    const auto json = runTool(
        QStringLiteral("pactl"),
        {QStringLiteral("--format=json"), QStringLiteral("list"), QStringLiteral("sink-inputs")},
        environment, 10s, error);
    if (!json)
        return std::nullopt;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(*json, &parseError);
    // Text that fails to parse gives an empty document, which is no array either, so this one test
    // covers both broken JSON and an unexpected shape.
    if (!document.isArray()) {
        if (error != nullptr)
            *error = QStringLiteral("pactl's list is no JSON array (%1): %2")
                         .arg(parseError.errorString(), QString::fromUtf8(*json));
        return std::nullopt;
    }
    QList<SinkInput> inputs;
    for (const QJsonValue& value : document.array()) {
        const QJsonObject object = value.toObject();
        SinkInput input{object.value(u"index").toInt(), object.value(u"corked").toBool(), {}};
        const QJsonObject properties = object.value(u"properties").toObject();
        // A property whose value is not a JSON string is stored as an empty string.
        for (auto property = properties.begin(); property != properties.end(); ++property)
            input.properties.insert(property.key(), property.value().toString());
        inputs << input;
    }
    return inputs;
}

SoundServer::SoundServer(const QProcessEnvironment& environment) : m_environment(environment) {}

std::optional<QList<SinkInput>> SoundServer::sinkInputs()
{
    return listSinkInputs(m_environment, &m_error);
}

std::optional<QList<SinkInput>> SoundServer::sinkInputsOf(qint64 pid)
{
    auto inputs = sinkInputs();
    if (inputs) {
        // Properties are text, so the process id is compared as text. A stream that does not state
        // its process id is dropped as well.
        inputs->removeIf([pid](const SinkInput& input) {
            return input.properties.value(QStringLiteral("application.process.id")) !=
                   QString::number(pid);
        });
    }
    return inputs;
}

bool SoundServer::waitUntilNothingPlays(qint64 pid, Milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    while (true) {
        const auto streams = sinkInputsOf(pid);
        if (!streams)
            return false;
        // A corked stream is paused and does not count. No streams at all also count as silence,
        // so a program that closed its stream ends the wait too.
        const auto playing =
            std::ranges::count_if(*streams, [](const SinkInput& stream) { return !stream.corked; });
        if (playing == 0)
            return true;
        if (deadline.hasExpired()) {
            m_error = QStringLiteral("%1 streams still play after %2 ms")
                          .arg(playing)
                          .arg(timeout.count());
            return false;
        }
        QThread::msleep(20);
    }
}

bool SoundServer::freeze()
{
    return signalDaemons(SIGSTOP);
}

bool SoundServer::thaw()
{
    return signalDaemons(SIGCONT);
}

// Sends the signal to each daemon in turn and returns at the first failure, leaving the daemons
// before it already signalled.
bool SoundServer::signalDaemons(int signal)
{
    const QString server = soundServerName();
    for (const QString& daemon : daemonsOf(server)) {
        // gbx-services records "PID STARTTIME".
        QFile pidFile(
            QDir(servicesDir()).filePath(QStringLiteral("%1/%2.pid").arg(server, daemon)));
        const QList<QByteArray> recorded = pidFile.open(QIODevice::ReadOnly)
                                               ? pidFile.readAll().trimmed().split(' ')
                                               : QList<QByteArray>{};
        // A missing or unreadable pid file leaves the list empty and the pid 0. That must not
        // reach kill(), where 0 and negative numbers address whole process groups. The start time
        // must match too, or the signal could hit a later process that was given the same id.
        const qint64 pid = recorded.value(0).toLongLong();
        if (pid <= 0 || recorded.value(1) != startTimeOf(pid)) {
            m_error = QStringLiteral("%1 of %2 is not running (%3)")
                          .arg(daemon, server, pidFile.fileName());
            return false;
        }
        if (::kill(pid_t(pid), signal) != 0) {
            m_error = QStringLiteral("cannot signal %1 (%2)").arg(daemon).arg(pid);
            return false;
        }
    }
    return true;
}

// A client keeps the address it was started with, so the server must come back there.
bool SoundServer::stop()
{
    QFile environment(environmentFile());
    if (!environment.open(QIODevice::ReadOnly)) {
        m_error = environment.fileName() + QStringLiteral(" is missing: the server is not running");
        return false;
    }
    // Read before the server is stopped and kept for start(), which compares it with the new file.
    // start() is therefore meant to follow a stop().
    m_stoppedEnvironment = environment.readAll();
    return runServices(QStringLiteral("stop"));
}

bool SoundServer::start()
{
    if (!runServices(QStringLiteral("start")))
        return false;
    QFile environment(environmentFile());
    // The whole file must match byte for byte, so a change in any variable counts as coming back
    // elsewhere.
    if (!environment.open(QIODevice::ReadOnly) || environment.readAll() != m_stoppedEnvironment) {
        m_error = QStringLiteral("%1 came back elsewhere than %2")
                      .arg(soundServerName(), QString::fromUtf8(m_stoppedEnvironment));
        return false;
    }
    m_stoppedEnvironment.clear();
    return true;
}

bool SoundServer::runServices(const QString& action)
{
    const QString program =
        qEnvironmentVariable("GBX_SOURCE_DIR") + QStringLiteral("/tests/e2e/gbx-services");
    // The script runs in the test's own environment, not in the private one that pactl and parec
    // get.
    return runTool(program, {action, soundServerName(), servicesDir()},
                   QProcessEnvironment::systemEnvironment(), 60s, &m_error)
        .has_value();
}

QString SoundServer::environmentFile() const
{
    return QDir(servicesDir()).filePath(soundServerName() + QStringLiteral(".env"));
}

SinkRecorder::SinkRecorder(const QProcessEnvironment& environment) : m_environment(environment) {}

SinkRecorder::~SinkRecorder()
{
    // Asks parec to end by itself first and kills it only if it is still there after 2 seconds.
    if (m_process.state() != QProcess::NotRunning) {
        ::kill(pid_t(m_process.processId()), SIGINT);
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool SinkRecorder::start(const QString& wavPath, Milliseconds timeout)
{
    m_path = wavPath;
    // Data left by an earlier recording at this path would make dataFlows() report success at
    // once.
    QFile::remove(m_path);
    m_process.setProcessEnvironment(m_environment);
    // Puts parec's error messages into the one stream that readAll() returns, for the messages
    // below and in stop().
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(
        QStringLiteral("parec"),
        {QStringLiteral("--device=null.monitor"), QStringLiteral("--rate=44100"),
         QStringLiteral("--channels=2"), QStringLiteral("--format=s16le"),
         QStringLiteral("--latency-msec=10"), QStringLiteral("--file-format=wav"), m_path});
    if (!m_process.waitForStarted(int(timeout.count()))) {
        m_error = QStringLiteral("could not start parec: ") + m_process.errorString();
        return false;
    }
    const QDeadlineTimer deadline(timeout);
    // Returns only once samples have reached the file, so a sound played after start() is not lost
    // while parec connects.
    while (!dataFlows()) {
        // Doubles as the 20 ms pause between two looks at the file.
        if (m_process.waitForFinished(20)) {
            m_error = QStringLiteral("parec ended: ") + QString::fromLocal8Bit(m_process.readAll());
            return false;
        }
        if (deadline.hasExpired()) {
            m_error =
                QStringLiteral("no sound data from null.monitor within %1 ms").arg(timeout.count());
            return false;
        }
    }
    return true;
}

bool SinkRecorder::dataFlows() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The start of the file is enough to find where the data begins. The size of the whole file
    // then tells whether anything follows the header.
    const auto layout = parseWav(file.read(4096));
    return layout && file.size() > layout->dataOffset;
}

bool SinkRecorder::stop(Milliseconds tail)
{
    if (m_process.state() == QProcess::NotRunning) {
        m_error = QStringLiteral("the recorder is not running: ") +
                  QString::fromLocal8Bit(m_process.readAll());
        return false;
    }
    // Waits out the tail while parec goes on recording, so that sound still on its way gets into
    // the file.
    m_process.waitForFinished(int(tail.count()));
    // parec completes the WAV header when interrupted.
    ::kill(pid_t(m_process.processId()), SIGINT);
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
        m_error = QStringLiteral("parec ignored SIGINT");
        return false;
    }
    return true;
}

std::optional<Recording> Recording::load(const QString& wavPath, QString* error)
{
    QFile file(wavPath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr)
            *error = QStringLiteral("cannot read %1: %2").arg(wavPath, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    const auto layout = parseWav(bytes);
    constexpr int pcm = 1;
    constexpr int extensible = 0xfffe;
    // Either format value is accepted, but the samples must be 16 bits wide, as the loop below
    // reads them as qint16.
    if (!layout || (layout->format != pcm && layout->format != extensible) ||
        layout->bitsPerSample != 16 || layout->sampleRate <= 0) {
        if (error != nullptr)
            *error = QStringLiteral("%1 is not a 16-bit PCM WAV file").arg(wavPath);
        return std::nullopt;
    }
    const qsizetype channels = layout->channels;
    // A frame holds one 2-byte sample for each channel, and an incomplete last frame is dropped:
    // 10 bytes of stereo make 2 frames. parseWav() has made sure that the channel count is not 0.
    const qsizetype frames = layout->dataSize / (2 * channels);
    Recording recording;
    recording.m_sampleRate = layout->sampleRate;
    recording.m_samples.reserve(size_t(frames));
    for (qsizetype frame = 0; frame < frames; ++frame) {
        float sum = 0;
        for (qsizetype channel = 0; channel < channels; ++channel)
            sum += float(littleEndianAt<qint16>(
                bytes, layout->dataOffset + 2 * (frame * channels + channel)));
        // Averages the channels and scales the result to the range from -1 to just below 1. Stereo
        // values of 16384 and 0 give 8192, stored as 0.25.
        recording.m_samples.push_back(sum / float(channels) / 32768.0F);
    }
    return recording;
}

double Recording::duration() const
{
    return m_sampleRate > 0 ? double(m_samples.size()) / m_sampleRate : 0;
}

std::vector<SoundWindow> Recording::windows(Milliseconds length) const
{
    // The length in samples: 50 ms at 44100 Hz are 2205. At least 1 is needed, because with 0 the
    // loop below would not move on.
    const auto size = std::max<size_t>(1, size_t(m_sampleRate * length.count() / 1000));
    std::vector<SoundWindow> result;
    const std::span<const float> all(m_samples);
    // The windows lie end to end without overlap, and a rest shorter than a window is left out.
    // With 5000 samples and a size of 2205 they start at 0 and 2205, and the last 590 samples are
    // not measured.
    for (size_t start = 0; start + size <= all.size(); start += size) {
        const auto window = all.subspan(start, size);
        result.push_back(
            {double(start) / m_sampleRate, rms(window), dominantFrequency(window, m_sampleRate)});
    }
    return result;
}

// Returns the start of the first window that is loud enough, in seconds. The sound may begin
// anywhere inside that window, so the answer can be early by up to one window length.
std::optional<double> Recording::soundStart(double minimumRms, Milliseconds window) const
{
    for (const SoundWindow& w : windows(window)) {
        if (w.rms >= minimumRms)
            return w.start;
    }
    return std::nullopt;
}

std::optional<double> Recording::toneStart(double frequency, double tolerance, double minimumRms,
                                           Milliseconds window) const
{
    for (const SoundWindow& w : windows(window)) {
        // Loudness and pitch must both fit in the same window. A near-silent window has a
        // strongest frequency too, and the loudness limit keeps it from matching by chance.
        if (w.rms >= minimumRms && std::abs(w.frequency - frequency) <= tolerance)
            return w.start;
    }
    return std::nullopt;
}

}  // namespace gbx::e2e

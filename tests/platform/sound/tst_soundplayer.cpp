// The real player and its sound module on private sound servers (tests/e2e/gbx-services),
// recorded at the null sink. On PulseAudio a sound in the sink's own rate reaches the
// recording sample for sample, so cuts, fades and spacing show exactly.

#include "platform/sound/ThreadedSoundPlayer.h"

#include "Services.h"
#include "Sound.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <csignal>
#include <cstring>
#include <limits>
#include <numbers>
#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Samples = QList<qint16>;
using gbx::e2e::runTool;
using gbx::e2e::SinkInput;

namespace {

constexpr int SinkRate = 44100;

// Distinct, never silent values, so every cut and restart shows in the recording.
Samples ramp(qint16 first, int count, qint16 step)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << qint16(first + step * i);
    return samples;
}

void writeWave(const QString& path, const QByteArray& data, int rate, int channels, int bits,
               quint16 tag = 1)
{
    const auto u32 = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const auto u16 = [](quint16 value) {
        QByteArray bytes(2, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const int blockAlign = channels * bits / 8;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("RIFF" + u32(quint32(36 + data.size())) + "WAVEfmt " + u32(16) + u16(tag) +
               u16(quint16(channels)) + u32(quint32(rate)) + u32(quint32(rate * blockAlign)) +
               u16(quint16(blockAlign)) + u16(quint16(bits)) + "data" + u32(quint32(data.size())) +
               data);
}

QByteArray pcm16(const Samples& samples)
{
    QByteArray data(samples.size() * 2, '\0');
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);
    return data;
}

// One sample of a tone in the given layout.
QByteArray encoded(double value, int bits, bool isFloat)
{
    QByteArray bytes(bits / 8, '\0');
    if (isFloat) {
        qToLittleEndian(float(value), bytes.data());
    } else if (bits == 8) {
        bytes[0] = char(quint8(128 + std::lround(value * 127)));
    } else {
        const auto scaled = qint32(std::lround(value * double((1U << (bits - 1)) - 1)));
        for (int byte = 0; byte < bits / 8; ++byte)
            bytes[byte] = char((scaled >> (8 * byte)) & 0xFF);
    }
    return bytes;
}

// A tone sliding from one pitch to another: smooth, and no stretch of it
// repeats, so any piece of it is found in a recording at one place only.
Samples chirp(int count, double amplitude, double from, double to)
{
    Samples samples;
    double phase = 0;
    for (int i = 0; i < count; ++i) {
        samples << qint16(std::lround(amplitude * std::sin(phase)));
        phase += 2 * std::numbers::pi * (from + (to - from) * i / count) / SinkRate;
    }
    return samples;
}

// A recording of the sink's monitor misses the first few milliseconds of each
// stream: the sink mixes a new stream in at once by rendering anew what it had
// rendered ahead, and the monitor has passed on the first rendering already.
constexpr qsizetype LostHead = SinkRate * 10 / 1000;

// Whether `heard` is `sound` less no more than the head that a recording misses.
bool isHeardWhole(const Samples& heard, const Samples& sound)
{
    const qsizetype lost = sound.size() - heard.size();
    return lost >= 0 && lost <= LostHead && sound.sliced(lost) == heard;
}

// Hit's pause between its two sounds.
constexpr auto HitPause = 200ms;

// Milliseconds between two sounds at the sink, or why they could not be told.
struct Spacing {
    std::optional<double> ms;
    QString error;
};

// How long a replaced sound may still be heard under the new one: the 40 ms it
// plays on past where the server read it when it was replaced, and the fade.
constexpr qsizetype Overlap = SinkRate * 70 / 1000;

// The stretches of sound between silences.
QList<Samples> sounds(const Samples& output)
{
    QList<Samples> sounds;
    Samples current;
    for (const qint16 sample : output) {
        if (sample != 0)
            current << sample;
        else if (!current.isEmpty())
            sounds << std::exchange(current, {});
    }
    if (!current.isEmpty())
        sounds << current;
    return sounds;
}

// Where `part` begins in `whole`, or -1.
qsizetype find(const Samples& whole, const Samples& part, qsizetype from = 0)
{
    const auto at = std::search(whole.begin() + from, whole.end(), part.begin(), part.end());
    return at == whole.end() ? -1 : at - whole.begin();
}

std::atomic<int> warnings;
QString watchedText;  // set before the handler is installed
QString lastWarning;  // written before the count goes up
QtMessageHandler previousHandler = nullptr;

void countWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(watchedText)) {
        lastWarning = text;
        ++warnings;
    }
    previousHandler(type, context, text);
}

// Counts the player's warnings that contain `text` while it lives.
class WarningCounter {
public:
    explicit WarningCounter(const QString& text)
    {
        warnings = 0;
        watchedText = text;
        previousHandler = qInstallMessageHandler(countWarnings);
    }
    ~WarningCounter() { qInstallMessageHandler(previousHandler); }
    WarningCounter(const WarningCounter&) = delete;
    WarningCounter& operator=(const WarningCounter&) = delete;
};

// A private sound server, and this process pointed at it as the program would be.
class Server {
public:
    explicit Server(QString kind) : m_kind(std::move(kind)) {}
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    [[nodiscard]] bool start()
    {
        const auto started = runTool(script(), {QStringLiteral("start"), m_kind, m_dir.path()},
                                     QProcessEnvironment::systemEnvironment(), 60s, &m_error);
        if (!started)
            return false;
        QFile file(m_dir.filePath(m_kind + QStringLiteral(".env")));
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = file.errorString();
            return false;
        }
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const QByteArray& line : file.readAll().split('\n')) {
            const qsizetype equals = line.indexOf('=');
            if (equals > 0) {
                m_keys << QString::fromUtf8(line.left(equals));
                m_environment.insert(QString::fromUtf8(line.left(equals)),
                                     QString::fromUtf8(line.mid(equals + 1)));
            }
        }
        use();
        m_running = true;
        return true;
    }

    void stop()
    {
        if (std::exchange(m_running, false))
            (void)runTool(script(), {QStringLiteral("stop"), m_kind, m_dir.path()},
                          QProcessEnvironment::systemEnvironment(), 60s, &m_error);
    }

    // Every stream on the server.
    [[nodiscard]] std::optional<QList<SinkInput>> streams()
    {
        return gbx::e2e::listSinkInputs(m_environment, &m_error);
    }

    // How many streams play (are not corked); -1 when the server could not be asked.
    [[nodiscard]] qsizetype playingCount()
    {
        const auto all = streams();
        return all ? std::ranges::count_if(*all,
                                           [](const SinkInput& stream) { return !stream.corked; })
                   : -1;
    }

    // PulseAudio's process.
    [[nodiscard]] qint64 pid() const
    {
        QFile file(m_dir.filePath(QStringLiteral("pulse/pulseaudio.pid")));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split(' ').value(0).toLongLong() : 0;
    }

    // Points this process at the server again.
    void use() const
    {
        for (const QString& key : m_keys)
            qputenv(key.toLocal8Bit().constData(), m_environment.value(key).toLocal8Bit());
    }

    const QProcessEnvironment& environment() const { return m_environment; }
    QString errorString() const { return m_error; }

private:
    static QString script() { return QStringLiteral(GBX_SOURCE_DIR "/tests/e2e/gbx-services"); }

    QString m_kind;
    QTemporaryDir m_dir;
    QProcessEnvironment m_environment;
    QStringList m_keys;  // the service's own
    bool m_running = false;
    QString m_error;
};

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::optional<Server> m_server;

    QString sound(const QString& name, const Samples& samples) const
    {
        const QString path = m_dir.filePath(name);
        writeWave(path, pcm16(samples), SinkRate, 1, 16);
        return path;
    }

    // The same sound as a FLAC file beside it, named as the program's sounds are
    // (`.010`); empty if sox could not make it.
    QString asFlac(const QString& wavePath) const
    {
        const QString path = QFileInfo(wavePath).path() + QLatin1Char('/') +
                             QFileInfo(wavePath).completeBaseName() + QStringLiteral(".010");
        QString error;
        if (!runTool(QStringLiteral("sox"),
                     {QStringLiteral("-q"), wavePath, QStringLiteral("-t"), QStringLiteral("flac"),
                      path},
                     QProcessEnvironment::systemEnvironment(), 10s, &error)) {
            qWarning("sox: %s", qPrintable(error));
            return {};
        }
        QFile head(path);
        return head.open(QIODevice::ReadOnly) && head.read(4) == "fLaC" ? path : QString();
    }

    QString recordingPath() const
    {
        return m_dir.filePath(QStringLiteral("%1-%2.wav")
                                  .arg(QString::fromLatin1(QTest::currentTestFunction()),
                                       QString::fromLatin1(QTest::currentDataTag())));
    }

    // The recording's samples, exact: a 16-bit file read back as such.
    std::optional<Samples> recorded(gbx::e2e::SinkRecorder& recorder,
                                    std::chrono::milliseconds tail)
    {
        if (!recorder.stop(tail))
            return std::nullopt;
        QString error;
        const auto recording = gbx::e2e::Recording::load(recordingPath(), &error);
        if (!recording)
            return std::nullopt;
        Samples samples;
        for (const float value : recording->samples())
            samples << qint16(std::lround(value * 32768.0F));
        return samples;
    }

    // Plays the whack and, after the pause, the cry, and returns the spacing of
    // their starts at the sink in milliseconds.
    Spacing spacingOfASequence(const QString& when, const QString& whackPath,
                               const QString& cryPath, const QString& bangPath, qsizetype cryLength)
    {
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        gbx::e2e::SinkRecorder recorder(m_server->environment());
        if (when == "restarted") {
            player->play(bangPath, QStringLiteral("Bang"));
            QTest::qWait(500);
            m_server->stop();
            if (!m_server->start())
                return Spacing{std::nullopt, m_server->errorString()};
        }
        // An idle null sink plays what comes only at the end of its long block:
        // with a recorder running it keeps time.
        if (!recorder.start(recordingPath()))
            return Spacing{std::nullopt, recorder.errorString()};
        if (when == "ended") {
            player->play(bangPath, QStringLiteral("Bang"));
            QTest::qWait(500);
        }
        player->play(whackPath, QStringLiteral("Hit"));
        QTest::qSleep(int(HitPause.count()));  // as the window does: its thread held
        player->play(cryPath, QStringLiteral("Hit"));
        QTest::qWait(1000);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        if (!output)
            return Spacing{std::nullopt, recorder.errorString()};

        // The recording may miss the head of each, so the whack is placed by
        // its first sample heard and the cry, which plays whole, by its end.
        const qsizetype whackAt = output->indexOf(9000);
        if (whackAt < 0)
            return Spacing{std::nullopt, "the first sound was lost"};
        const qsizetype cryAt = output->lastIndexOf(-7000) + 1 - cryLength;
        if (cryAt <= whackAt)
            return Spacing{std::nullopt, "the second sound was lost or came first"};
        if (output->sliced(cryAt + Overlap, cryLength - Overlap).count(-7000) !=
            cryLength - Overlap)
            return Spacing{std::nullopt, "the second sound broke up"};
        return Spacing{double(cryAt - whackAt) / SinkRate * 1000, {}};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_server.emplace(QStringLiteral("pulse"));
        QVERIFY2(m_server->start(), qPrintable(m_server->errorString()));
    }

    void cleanupTestCase() { m_server.reset(); }

    // A WAVE file is read by the player, a FLAC one (the voices of other
    // languages) by its module; whatever the name, both play sample for sample.
    void playsTheExactSamplesOfTheFile_data()
    {
        QTest::addColumn<bool>("flac");
        QTest::newRow("WAVE") << false;
        QTest::newRow("FLAC") << true;
    }
    void playsTheExactSamplesOfTheFile()
    {
        QFETCH(bool, flac);
        const Samples bang = ramp(1000, 8000, 3);
        QString path = sound("bang.wav", bang);
        if (flac) {
            path = asFlac(path);
            QVERIFY(!path.isEmpty());
        }
        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(path, QStringLiteral("Bang"));
        QTest::qWait(600);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);
        const QList<Samples> heard = sounds(*output);
        QCOMPARE(heard.size(), 1);
        QVERIFY2(isHeardWhole(heard[0], bang), qPrintable(QString::number(heard[0].size())));
    }

    // The server converts whatever the file holds: the tone keeps its length and pitch.
    // FLAC rows: the module lays out each block's channels and wide samples itself.
    void playsOtherFormatsAtTheirOwnSpeedAndPitch_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("isFloat");
        QTest::addColumn<bool>("flac");
        QTest::newRow("22050 Hz mono") << 22050 << 1 << 16 << false << false;
        QTest::newRow("48000 Hz stereo") << 48000 << 2 << 16 << false << false;
        QTest::newRow("11025 Hz 8-bit") << 11025 << 1 << 8 << false << false;
        QTest::newRow("8000 Hz 16-bit stereo") << 8000 << 2 << 16 << false << false;
        QTest::newRow("96000 Hz 24-bit") << 96000 << 1 << 24 << false << false;
        QTest::newRow("44100 Hz 32-bit") << 44100 << 2 << 32 << false << false;
        QTest::newRow("32000 Hz float") << 32000 << 1 << 32 << true << false;
        QTest::newRow("FLAC 48000 Hz stereo") << 48000 << 2 << 16 << false << true;
        QTest::newRow("FLAC 96000 Hz 24-bit stereo") << 96000 << 2 << 24 << false << true;
    }
    void playsOtherFormatsAtTheirOwnSpeedAndPitch()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        QFETCH(bool, isFloat);
        QFETCH(bool, flac);
        constexpr double Seconds = 0.5;
        constexpr double Pitch = 441;
        QByteArray data;
        for (int i = 0; i < int(rate * Seconds); ++i) {
            const double value = 0.5 * std::sin(2 * std::numbers::pi * Pitch * i / rate + 0.5);
            for (int channel = 0; channel < channels; ++channel)
                data.append(encoded(value, bits, isFloat));
        }
        QString path =
            m_dir.filePath(flac ? QStringLiteral("tone.wav") : QStringLiteral("tone.010"));
        writeWave(path, data, rate, channels, bits, isFloat ? 3 : 1);
        if (flac) {
            path = asFlac(path);
            QVERIFY(!path.isEmpty());
        }

        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(path, QStringLiteral("Tone"));
        QTest::qWait(900);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);

        qsizetype start = 0;
        while (start < output->size() && std::abs(output->at(start)) < 200)
            ++start;
        qsizetype end = output->size();
        while (end > start && std::abs(output->at(end - 1)) < 200)
            --end;
        const double seconds = double(end - start) / SinkRate;
        QVERIFY2(std::abs(seconds - Seconds) < 0.02, qPrintable(QString::number(seconds)));
        int crossings = 0;
        for (qsizetype i = start + 1; i < end; ++i)
            crossings += (output->at(i - 1) < 0) != (output->at(i) < 0);
        const double pitch = crossings / 2.0 / seconds;
        QVERIFY2(std::abs(pitch - Pitch) < 5, qPrintable(QString::number(pitch)));
    }

    // A second sound begins in place of the first, which fades out under it
    // instead of stopping dead; the same sound again starts from its beginning.
    // Nothing of the first is heard once the second has played a few
    // milliseconds, and the second plays whole.
    void aNewSoundReplacesTheOnePlaying_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another sound") << false;
        QTest::newRow("the same sound") << true;
    }
    void aNewSoundReplacesTheOnePlaying()
    {
        QFETCH(bool, same);
        const Samples first = chirp(40000, 8000, 200, 500);
        Samples second = same ? first : chirp(13200, 6000, 600, 300);
        const QString firstPath = sound("first.010", first);
        const QString secondPath = same ? firstPath : sound("second.010", second);

        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(firstPath, QStringLiteral("First"));
        QTest::qWait(300);
        player->play(secondPath, QStringLiteral("Second"));
        QTest::qWait(1200);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);

        const qsizetype begin = find(*output, first.sliced(LostHead, 100));
        QVERIFY(begin >= LostHead);
        const Samples played = output->sliced(begin - LostHead);  // in step with `first`
        const qsizetype cut = std::mismatch(played.begin() + LostHead, played.end(),
                                            first.begin() + LostHead, first.end())
                                  .first -
                              played.begin();
        QVERIFY2(cut < first.size() - 2000, qPrintable(QString::number(cut)));
        // Within the overlap (the server's buffer and the fade) the first is gone
        // and the second plays on whole.
        const qsizetype rest = find(played, second.sliced(Overlap, 2000), cut);
        QVERIFY2(rest >= 0, "the second sound is not heard alone");
        const qsizetype secondStart = rest - Overlap;
        QVERIFY2(cut >= secondStart && cut - secondStart <= LostHead,
                 qPrintable(QStringLiteral("cut at %1, second from %2").arg(cut).arg(secondStart)));
        QCOMPARE(played.sliced(rest, second.size() - Overlap), second.sliced(Overlap));
        // What is left of the first in between dies away without a step.
        const auto residue = [&](qsizetype i) {
            return played[i] - (i >= secondStart ? second[i - secondStart] : 0);
        };
        int step = 0;
        for (qsizetype i = cut + 1; i < rest; ++i)
            step = std::max(step, std::abs(residue(i) - residue(i - 1)));
        QVERIFY2(step <= 1000, qPrintable(QString::number(step)));
        QCOMPARE(residue(rest - 1), 0);
    }

    // The sound fades out as it stops, and nothing follows it.
    void nothingPlayableOnlyStopsTheSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("gone.010");
        QTest::newRow("not a wave file") << QStringLiteral("text.010");
        QTest::newRow("FLAC in name only") << QStringLiteral("fake.010");
        QTest::newRow("a directory") << QStringLiteral("folder.010");
    }
    void nothingPlayableOnlyStopsTheSound()
    {
        QFETCH(QString, name);
        QFile text(m_dir.filePath(QStringLiteral("text.010")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Not a sound at all, but a line of text.\n");
        text.close();
        QFile fake(m_dir.filePath(QStringLiteral("fake.010")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write(QByteArray("fLaC") + QByteArray(400, '\x7f'));
        fake.close();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.010")));
        const Samples first(40000, 12000);

        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(sound("first.010", first), QStringLiteral("First"));
        QTest::qWait(300);
        player->play(name.isEmpty() ? name : m_dir.filePath(name), QStringLiteral("Nothing"));
        QTest::qWait(600);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);

        const QList<Samples> heard = sounds(*output);
        QCOMPARE(heard.size(), 1);
        const Samples& played = heard[0];
        QVERIFY(played.size() < first.size() - 2000);
        qsizetype cut = 0;
        while (cut < played.size() && played[cut] == 12000)
            ++cut;
        const qsizetype fade = played.size() - cut;
        QVERIFY2(fade >= SinkRate * 3 / 1000 && fade <= SinkRate * 6 / 1000,
                 qPrintable(QString::number(fade)));
        for (qsizetype i = cut + 1; i < played.size(); ++i)
            QVERIFY(played[i] < played[i - 1] && played[i - 1] - played[i] < 200);
    }

    void decodesEachFileOnce()
    {
        const Samples bang = ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(path, QStringLiteral("Bang"));
        QTest::qWait(400);
        QVERIFY(QFile::remove(path));
        player->play(path, QStringLiteral("Bang"));
        QTest::qWait(400);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);
        const QList<Samples> heard = sounds(*output);
        QCOMPARE(heard.size(), 2);
        QVERIFY(isHeardWhole(heard[0], bang) && isHeardWhole(heard[1], bang));
    }

    // Two sounds asked for in quick succession (Hit's whack, then its cry after
    // the pause) both play, in order, the second as far from the first's start
    // as it was asked after it: when the player has just been made (the module
    // not loaded yet, no connection), right after the last sound ended (its
    // stream gone), and after the server came back.
    void aSequenceKeepsItsSpacing_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("first request of a new player") << "new";
        QTest::newRow("after a sound ended") << "ended";
        QTest::newRow("after the server restarted") << "restarted";
    }
    void aSequenceKeepsItsSpacing()
    {
        QFETCH(QString, when);
        const Samples whack(30000, 9000);
        const Samples cry(20000, -7000);
        const QString whackPath = sound("whack.010", whack);
        const QString cryPath = sound("cry.010", cry);
        const QString bangPath = sound("bang.010", ramp(1000, 2000, 1));

        // A busy machine can hold any thread up once: the best of three tries
        // counts for the spacing, every try for the order.
        double error = std::numeric_limits<double>::max();
        for (int attempt = 0; attempt < 3 && error > 30; ++attempt) {
            const auto gap = spacingOfASequence(when, whackPath, cryPath, bangPath, cry.size());
            QVERIFY2(gap.ms, qPrintable(gap.error));
            error = std::min(error, std::abs(*gap.ms - double(HitPause.count())));
        }
        QVERIFY2(error <= 30, qPrintable(QStringLiteral("%1 ms off").arg(error)));
    }

    // Requests that pile up faster than they can start do not all play late:
    // each one whose successor is due already is left out, and the last plays.
    void aBurstOfRequestsIsLeftOutButTheLast()
    {
        const Samples first(30000, 9000);
        const Samples last(20000, -7000);
        const QString firstPath = sound("first.010", first);
        // Louder than anything the first and the last make together.
        const QStringList between{sound("a.010", Samples(20000, 11000)),
                                  sound("b.010", Samples(20000, 12000))};
        const QString lastPath = sound("last.010", last);

        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(firstPath, QStringLiteral("First"));
        for (const QString& path : between)
            player->play(path, QStringLiteral("Between"));
        player->play(lastPath, QStringLiteral("Last"));
        QTest::qWait(1200);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);

        // The first is heard, alone or under the last (the only sound above
        // silence), those between are not (they would be louder).
        const qint16 loudest = *std::max_element(output->begin(), output->end());
        QVERIFY2(loudest > 0 && loudest <= 9000, qPrintable(QString::number(loudest)));
        const qsizetype lastAt = output->lastIndexOf(-7000) + 1 - last.size();
        QVERIFY(lastAt >= 0);
        QCOMPARE(output->sliced(lastAt + Overlap, last.size() - Overlap).count(-7000),
                 last.size() - Overlap);
    }

    // What the desktop's volume mixer shows of a sound while it plays, on both
    // servers that speak PulseAudio's protocol.
    void theMixerNamesTheProgramAndTheSound_data()
    {
        QTest::addColumn<QString>("server");
        QTest::newRow("PulseAudio") << "pulse";
        QTest::newRow("PipeWire") << "pipewire";
    }
    void theMixerNamesTheProgramAndTheSound()
    {
        QFETCH(QString, server);
        std::optional<Server> other;
        Server* serving = &*m_server;
        if (server != "pulse") {
            other.emplace(server);
            QVERIFY2(other->start(), qPrintable(other->errorString()));
            serving = &*other;
        }
        const auto restore = qScopeGuard([&] {
            other.reset();
            m_server->use();
        });

        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        const QString longSound = sound("long.010", Samples(88200, 3000));
        const auto named = [](const QString& title) {
            return [title](const SinkInput& stream) {
                return stream.properties.value(QStringLiteral("media.name")) == title;
            };
        };
        for (const QString& title : {QStringLiteral("Dynamite"), QStringLiteral("Worry sound")}) {
            player->play(longSound, title);
            std::optional<QList<SinkInput>> streams;
            QTRY_VERIFY_WITH_TIMEOUT((streams = serving->streams(),
                                      streams && std::ranges::any_of(*streams, named(title))),
                                     10000);
            const QMap<QString, QString> properties =
                std::ranges::find_if(*streams, named(title))->properties;
            QCOMPARE(properties.value("application.name"), QStringLiteral("Grudgebox Jr."));
            QCOMPARE(properties.value("application.id"),
                     QStringLiteral("com.quillmarsh.Grudgebox"));
            QCOMPARE(properties.value("application.icon_name"),
                     QStringLiteral("com.quillmarsh.Grudgebox"));
            QCOMPARE(properties.value("media.role"), QStringLiteral("game"));
        }
        // Once the sound has ended, no stream plays; one is left, corked, ready for the next
        // sound, and it too names the program.
        player->play(sound("short.010", Samples(2000, 3000)), QStringLiteral("Short"));
        QTRY_COMPARE_WITH_TIMEOUT(serving->playingCount(), 0, 10000);
        const auto left = serving->streams();
        QVERIFY2(left, qPrintable(serving->errorString()));
        QCOMPARE(left->size(), 1);
        QCOMPARE(left->first().properties.value("application.name"),
                 QStringLiteral("Grudgebox Jr."));
    }

    // Preloading makes the player ready before any click: one stream waits on the server,
    // corked, and the first click plays on that very stream instead of making one.
    void preloadingLeavesOneReadyStreamThatTheClickPlaysOn()
    {
        const QString flac = asFlac(sound("spoken.wav", ramp(1000, 4000, 5)));
        QVERIFY(!flac.isEmpty());
        const QString longSound = sound("long.010", Samples(88200, 3000));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        for (const QString& path : {sound("bang.010", ramp(1000, 4000, 5)), flac, longSound})
            player->preload(path);

        std::optional<QList<SinkInput>> streams;
        QTRY_VERIFY_WITH_TIMEOUT((streams = m_server->streams(), streams && !streams->isEmpty()),
                                 10000);
        QTest::qWait(500);  // time for a second one, were it coming
        streams = m_server->streams();
        QVERIFY2(streams, qPrintable(m_server->errorString()));
        QCOMPARE(streams->size(), 1);
        QVERIFY(streams->first().corked);
        const int ready = streams->first().index;

        player->play(longSound, QStringLiteral("Long"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->playingCount(), 1, 10000);
        streams = m_server->streams();
        QVERIFY2(streams, qPrintable(m_server->errorString()));
        const auto playing =
            std::ranges::find_if(*streams, [](const SinkInput& stream) { return !stream.corked; });
        QVERIFY(playing != streams->end());
        QCOMPARE(playing->index, ready);
    }

    // The ready stream takes the format most of the sounds have. One sound of another format
    // makes a stream of its own and leaves the ready one be; once that format has more sounds,
    // the ready stream is made anew in it, and the next click plays on it.
    void theReadyStreamTakesTheFormatMostSoundsHave()
    {
        QString preloaded = m_dir.filePath(QStringLiteral("slow.010"));
        writeWave(preloaded, pcm16(Samples(2000, 3000)), 22050, 1, 16);
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->preload(preloaded);
        // The index of the one corked stream, once the player has nothing playing.
        const auto readyStream = [this]() -> std::optional<int> {
            if (m_server->playingCount() != 0)
                return std::nullopt;
            const auto streams = m_server->streams();
            if (!streams || streams->size() != 1 || !streams->first().corked)
                return std::nullopt;
            return streams->first().index;
        };
        std::optional<int> ready;
        QTRY_VERIFY_WITH_TIMEOUT((ready = readyStream()).has_value(), 10000);
        const int first = *ready;

        const auto click = [&](const QString& name) {
            player->play(sound(name, Samples(2000, 3000)), QStringLiteral("Click"));
            QTest::qWait(100);
        };
        click(QStringLiteral("a.010"));
        QTRY_VERIFY_WITH_TIMEOUT((ready = readyStream()).has_value(), 10000);
        QCOMPARE(*ready, first);

        click(QStringLiteral("b.010"));
        QTRY_VERIFY_WITH_TIMEOUT((ready = readyStream()).has_value(), 10000);
        QVERIFY(*ready != first);

        const int remade = *ready;
        player->play(sound(QStringLiteral("c.010"), Samples(88200, 3000)), QStringLiteral("Click"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->playingCount(), 1, 10000);
        const auto streams = m_server->streams();
        QVERIFY2(streams, qPrintable(m_server->errorString()));
        const auto playing =
            std::ranges::find_if(*streams, [](const SinkInput& stream) { return !stream.corked; });
        QVERIFY(playing != streams->end());
        QCOMPARE(playing->index, remade);
    }

    // A damaged FLAC file plays what is left of it, and says so once, naming the file, however
    // often it is played.
    void aDamagedVoiceIsToldOnce()
    {
        const QString path = asFlac(sound("damaged.wav", chirp(44100, 8000, 200, 500)));
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        for (qsizetype at = bytes.size() / 2; at < bytes.size() / 2 + 16; ++at)
            bytes[at] = char(bytes[at] ^ 0x5A);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        const WarningCounter counter(QDir::toNativeSeparators(path));
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        for (int click = 0; click < 3; ++click) {
            player->play(path, QStringLiteral("Damaged"));
            QTRY_COMPARE_WITH_TIMEOUT(m_server->playingCount(), 1, 10000);
        }
        player.reset();
        QCOMPARE(warnings.load(), 1);
        QVERIFY2(lastWarning.contains(u"damaged"), qPrintable(lastWarning));
    }

    // No server: silence, one line on standard error however often sounds are
    // asked for; then, with a server there again, sounds play without a restart.
    void waitsSilentlyForASoundServer()
    {
        QTemporaryDir nowhere;
        const QByteArray server = qgetenv("PULSE_SERVER");
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + nowhere.filePath("no-server")));
        const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", server); });
        const WarningCounter counter(QStringLiteral("no sound"));

        const Samples bang = ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(path, QStringLiteral("Bang"));
        QTRY_COMPARE_WITH_TIMEOUT(warnings.load(), 1, 20000);
        QVERIFY2(lastWarning.contains(u"no sound server (PulseAudio or PipeWire)"),
                 qPrintable(lastWarning));
        for (int click = 0; click < 3; ++click) {
            player->play(path, QStringLiteral("Bang"));
            QTest::qWait(100);
        }
        QCOMPARE(warnings.load(), 1);

        qputenv("PULSE_SERVER", server);
        gbx::e2e::SinkRecorder recorder(m_server->environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        player->play(path, QStringLiteral("Bang"));
        QTest::qWait(500);
        player.reset();
        const auto output = recorded(recorder, 300ms);
        QVERIFY(output);
        const QList<Samples> heard = sounds(*output);
        QCOMPARE(heard.size(), 1);
        QVERIFY(isHeardWhole(heard[0], bang));
        QCOMPARE(warnings.load(), 1);
    }

    // Without its sound module the player is silent, says so once and never
    // reaches a sound server.
    void withoutItsModuleItIsSilent()
    {
        const WarningCounter counter(QStringLiteral("no sound"));
        const QString path = sound("bang.010", ramp(1000, 4000, 5));
        std::optional<platform::ThreadedSoundPlayer> player(
            std::in_place, m_dir.filePath(platform::ThreadedSoundPlayer::moduleFileName()));
        for (int click = 0; click < 3; ++click) {
            player->play(path, QStringLiteral("Bang"));
            QTest::qWait(100);
            const auto streams = m_server->streams();
            QVERIFY2(streams, qPrintable(m_server->errorString()));
            QVERIFY(streams->isEmpty());
        }
        QTRY_COMPARE_WITH_TIMEOUT(warnings.load(), 1, 20000);
        QVERIFY2(lastWarning.contains(u"sound module"), qPrintable(lastWarning));
        player.reset();
        QCOMPARE(warnings.load(), 1);
    }

    // A server that takes the connection and never answers, and a server stopped
    // while a sound plays: closing never waits for either, and the player is
    // quiet afterwards.
    void closingNeverWaitsForTheServer_data()
    {
        QTest::addColumn<bool>("stopped");
        QTest::newRow("a server that never answers") << false;
        QTest::newRow("a server stopped while it plays") << true;
    }
    void closingNeverWaitsForTheServer()
    {
        QFETCH(bool, stopped);
        const QByteArray server = qgetenv("PULSE_SERVER");
        const auto restore = qScopeGuard([&] { qputenv("PULSE_SERVER", server); });
        const QByteArray socketPath = QFile::encodeName(m_dir.filePath(QStringLiteral("native")));
        QFile::remove(QFile::decodeName(socketPath));
        const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(silent >= 0);
        const auto closeSocket = qScopeGuard([silent] { close(silent); });
        if (!stopped) {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
            std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
            QCOMPARE(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
            QCOMPARE(listen(silent, 4), 0);
            qputenv("PULSE_SERVER", "unix:" + socketPath);
        }

        platform::ThreadedSoundPlayer player;
        player.play(sound("long.010", Samples(88200, 3000)), QStringLiteral("Long"));
        const qint64 pid = m_server->pid();
        if (stopped) {
            QVERIFY(pid > 0);
            QTRY_COMPARE_WITH_TIMEOUT(m_server->playingCount(), 1, 10000);
            QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        } else {
            pollfd connecting{silent, POLLIN, 0};
            QCOMPARE(poll(&connecting, 1, 20000), 1);  // the player is in the server's hands
        }
        const auto resume = qScopeGuard([&] {
            if (stopped)
                ::kill(pid_t(pid), SIGCONT);
        });
        player.play(sound("bang.010", ramp(1000, 4000, 5)), QStringLiteral("Bang"));
        QTest::qWait(100);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(player.close(300ms));
        QVERIFY2(timer.elapsed() < 300, qPrintable(QString::number(timer.elapsed())));
        player.play(sound("second.010", ramp(1000, 4000, 5)), QStringLiteral("Bang"));
        QVERIFY(player.close(0ms));
    }

    // The program's signals stay its own: a terminal's Ctrl+C and a session's
    // SIGTERM still end it while a sound plays.
    void leavesTheSignalsAlone()
    {
        struct sigaction interrupt {
        }, terminate{};
        struct sigaction standard {};
        standard.sa_handler = SIG_DFL;
        QCOMPARE(sigaction(SIGINT, &standard, &interrupt), 0);
        QCOMPARE(sigaction(SIGTERM, &standard, &terminate), 0);
        const auto restore = qScopeGuard([&] {
            sigaction(SIGINT, &interrupt, nullptr);
            sigaction(SIGTERM, &terminate, nullptr);
        });
        const auto handler = [](int signal) {
            struct sigaction action {};
            sigaction(signal, nullptr, &action);
            return action.sa_handler;
        };

        std::optional<platform::ThreadedSoundPlayer> player(std::in_place);
        player->play(sound("long.010", Samples(88200, 3000)), QStringLiteral("Long"));
        QTRY_COMPARE_WITH_TIMEOUT(m_server->playingCount(), 1, 10000);
        QVERIFY(handler(SIGINT) == SIG_DFL);
        QVERIFY(handler(SIGTERM) == SIG_DFL);
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"

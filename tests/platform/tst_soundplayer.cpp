// The real player on SDL's disk driver, which writes the exact mixed output to
// a file in real time and needs no sound server.

#include "platform/SdlSoundPlayer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

namespace {

constexpr int DeviceRate = 44100;

// Distinct, never silent values, so every cut and restart shows in the output.
Samples ramp(qint16 first, int count, qint16 step)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << qint16(first + step * i);
    return samples;
}

// About 0.7 s of distinct values: long enough to be cut off on purpose.
Samples longSound()
{
    return ramp(1, 30000, 1);
}

void writeWave(const QString& path, const QByteArray& data, int rate, int channels, int bits)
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
    file.write("RIFF" + u32(quint32(36 + data.size())) + "WAVEfmt " + u32(16) + u16(1) +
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

Samples readOutput(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    Samples samples;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2)
        samples << qFromLittleEndian<qint16>(data.constData() + i);
    return samples;
}

qsizetype firstSound(const Samples& output)
{
    const auto sound = std::find_if(output.begin(), output.end(), [](qint16 s) { return s != 0; });
    return sound - output.begin();
}

// From the first sound to the last, silences within included.
Samples playedPart(const Samples& output)
{
    const qsizetype first = firstSound(output);
    qsizetype end = output.size();
    while (end > first && output[end - 1] == 0)
        --end;
    return output.sliced(first, end - first);
}

// The first index at which two sequences differ; the shorter one's size if none.
qsizetype divergence(const Samples& a, const Samples& b)
{
    const auto [left, right] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return left - a.begin();
}

// A cut sound fades out over about 5 ms: not under 3 ms, or it clicks, and
// over within 6 ms, or it is no cut.
constexpr qsizetype FadeAtLeast = DeviceRate * 3 / 1000;
constexpr qsizetype FadeAtMost = DeviceRate * 6 / 1000;

// Whether `residue`, what is left of a cut sound, dies away as a fade does:
// never growing by more than the sound's own slope, silent in the end.
bool fadesOut(const Samples& residue, qint16 slope)
{
    for (qsizetype i = 1; i < residue.size(); ++i) {
        if (std::abs(residue[i]) > std::abs(residue[i - 1]) + slope)
            return false;
    }
    return !residue.isEmpty() && residue.last() == 0;
}

// The amplitude of the component at `frequency`, from a Hann-windowed stretch.
double amplitude(const Samples& samples, double frequency)
{
    double re = 0;
    double im = 0;
    double windowSum = 0;
    const auto size = double(samples.size());
    for (qsizetype i = 0; i < samples.size(); ++i) {
        const auto at = double(i);
        const double window = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * at / size);
        const double phase = 2 * std::numbers::pi * frequency * at / DeviceRate;
        re += samples[i] * window * std::cos(phase);
        im += samples[i] * window * std::sin(phase);
        windowSum += window;
    }
    return 2 * std::hypot(re, im) / windowSum;
}

QByteArray toneWave(int rate, double frequency, double seconds)
{
    QByteArray data;
    for (int i = 0; i < int(rate * seconds); ++i) {
        QByteArray sample(2, '\0');
        const double value = 0.5 * std::sin(2 * std::numbers::pi * frequency * i / rate);
        qToLittleEndian(qint16(std::lround(value * 32767)), sample.data());
        data.append(sample);
    }
    return data;
}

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

// Whether this process has the file open: the disk driver's file is open
// exactly while the audio device is.
bool isOpenHere(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList names = descriptors.entryList(QDir::AllEntries | QDir::System);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return !target.isEmpty() && QFile::symLinkTarget(descriptors.filePath(name)) == target;
    });
}

std::atomic<int> noSoundWarnings;
QString lastNoSoundWarning;  // written before the count goes up
QtMessageHandler previousHandler = nullptr;

void countNoSoundWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QStringLiteral("no sound"))) {
        lastNoSoundWarning = text;
        ++noSoundWarnings;
    }
    previousHandler(type, context, text);
}

// Counts the player's "no sound" warnings while it lives.
class NoSoundCounter {
public:
    NoSoundCounter()
    {
        noSoundWarnings = 0;
        previousHandler = qInstallMessageHandler(countNoSoundWarnings);
    }
    ~NoSoundCounter() { qInstallMessageHandler(previousHandler); }
    NoSoundCounter(const NoSoundCounter&) = delete;
    NoSoundCounter& operator=(const NoSoundCounter&) = delete;
};

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_output;

    QString sound(const QString& name, const Samples& samples) const
    {
        const QString path = m_dir.filePath(name);
        writeWave(path, pcm16(samples), DeviceRate, 1, 16);
        return path;
    }

    // Waits until the output holds `count` samples of sound after the silence
    // that comes before the first buffer.
    bool waitForSound(qsizetype count) const
    {
        return QTest::qWaitFor(
            [&] {
                const Samples output = readOutput(m_output);
                return output.size() - firstSound(output) >= count;
            },
            20000);
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_output = m_dir.filePath(QStringLiteral("output-%1.raw").arg(QTest::currentDataTag()));
        QFile::remove(m_output);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_output));
    }

    void playsTheExactSamplesOfTheFile()
    {
        const Samples bang = ramp(1000, 8000, 3);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(sound("bang.010", bang));
        QVERIFY(waitForSound(bang.size() + 2000));
        player.reset();
        QCOMPARE(sounds(readOutput(m_output)), QList<Samples>{bang});
    }

    void playsOtherFormatsAtTheirOwnSpeedAndPitch_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("22050 Hz mono") << 22050 << 1 << 16;
        QTest::newRow("48000 Hz stereo") << 48000 << 2 << 16;
        QTest::newRow("11025 Hz 8-bit") << 11025 << 1 << 8;
        QTest::newRow("8000 Hz 16-bit stereo") << 8000 << 2 << 16;
    }
    void playsOtherFormatsAtTheirOwnSpeedAndPitch()
    {
        QFETCH(int, rate);
        QFETCH(int, channels);
        QFETCH(int, bits);
        constexpr double Seconds = 0.5;
        constexpr double Pitch = 441;
        QByteArray data;
        for (int i = 0; i < int(rate * Seconds); ++i) {
            const double value = 0.5 * std::sin(2 * std::numbers::pi * Pitch * i / rate + 0.5);
            for (int channel = 0; channel < channels; ++channel) {
                if (bits == 8) {
                    data.append(char(quint8(128 + std::lround(value * 127))));
                } else {
                    QByteArray sample(2, '\0');
                    qToLittleEndian(qint16(std::lround(value * 32767)), sample.data());
                    data.append(sample);
                }
            }
        }
        const QString path = m_dir.filePath(QStringLiteral("tone.010"));
        writeWave(path, data, rate, channels, bits);

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(path);
        QVERIFY(waitForSound(qsizetype(DeviceRate * (Seconds + 0.1))));
        player.reset();

        const Samples output = readOutput(m_output);
        const qsizetype start = firstSound(output);
        qsizetype end = output.size();
        while (end > start && std::abs(output[end - 1]) < 200)
            --end;
        const double seconds = double(end - start) / DeviceRate;
        QVERIFY2(std::abs(seconds - Seconds) < 0.02, qPrintable(QString::number(seconds)));
        int crossings = 0;
        for (qsizetype i = start + 1; i < end; ++i)
            crossings += (output[i - 1] < 0) != (output[i] < 0);
        const double pitch = crossings / 2.0 / seconds;
        QVERIFY2(std::abs(pitch - Pitch) < 5, qPrintable(QString::number(pitch)));
    }

    // A band-limited conversion: a tone keeps its level, and nothing of it
    // shows where the simple converters leave images or aliases.
    void convertsWithoutImagesOrAliases_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<double>("tone");
        QTest::addColumn<double>("foreign");  // where an image or alias would fall
        QTest::addColumn<bool>("audible");    // whether the tone lies in the device's band
        QTest::newRow("22050 Hz, image above 11 kHz") << 22050 << 5000.0 << 17050.0 << true;
        QTest::newRow("11025 Hz, image above 5.5 kHz") << 11025 << 3000.0 << 8025.0 << true;
        QTest::newRow("48000 Hz, alias of a tone above 22 kHz")
            << 48000 << 23000.0 << 21100.0 << false;
        // Too few common factors with 44,100 for a table of every fraction.
        QTest::newRow("22051 Hz, image above 11 kHz") << 22051 << 5000.0 << 17051.0 << true;
    }
    void convertsWithoutImagesOrAliases()
    {
        QFETCH(int, rate);
        QFETCH(double, tone);
        QFETCH(double, foreign);
        QFETCH(bool, audible);
        const QString path = m_dir.filePath(QStringLiteral("tone.010"));
        writeWave(path, toneWave(rate, tone, 0.6), rate, 1, 16);

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(path);
        QVERIFY(waitForSound(qsizetype(DeviceRate * 0.5)));
        player.reset();

        const Samples output = readOutput(m_output);
        const Samples middle = output.sliced(firstSound(output) + DeviceRate / 10, 16384);
        constexpr double HalfScale = 0.5 * 32767;
        const double level = amplitude(middle, tone) / HalfScale;
        const double stray = amplitude(middle, foreign) / HalfScale;
        QVERIFY2(audible ? std::abs(level - 1) < 0.05 : level < 1e-3,
                 qPrintable(QString::number(level)));
        QVERIFY2(stray < 3e-4, qPrintable(QString::number(20 * std::log10(stray)) + " dB"));
    }

    // A second sound cuts the first off and plays whole from where the first
    // was, which fades out under it; the same sound again starts from its
    // beginning.
    void aNewSoundReplacesTheOnePlaying_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another sound") << false;
        QTest::newRow("the same sound") << true;
    }
    void aNewSoundReplacesTheOnePlaying()
    {
        QFETCH(bool, same);
        const Samples first = longSound();
        const Samples second = same ? first : ramp(-1000, 6000, -2);
        const QString firstPath = sound("first.010", first);
        const QString secondPath = same ? firstPath : sound("second.010", second);

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(firstPath);
        QVERIFY(waitForSound(2000));
        player->play(secondPath);
        QVERIFY(waitForSound(first.size() + second.size()));
        player.reset();

        const Samples played = playedPart(readOutput(m_output));
        const qsizetype cut = played.size() - second.size();
        QVERIFY2(cut > 0 && cut < first.size(), qPrintable(QString::number(cut)));
        QCOMPARE(played.first(cut), first.first(cut));
        QCOMPARE(played.sliced(cut + FadeAtMost), second.sliced(FadeAtMost));
        Samples residue;
        for (qsizetype i = 0; i < FadeAtMost; ++i)
            residue << qint16(played[cut + i] - second[i]);
        QVERIFY2(fadesOut(residue, 1), qPrintable(QString::number(residue.first())));
        QVERIFY(residue[FadeAtLeast] != 0);
    }

    // No jump at the cut, and the new sound as prompt as ever: within two of
    // the device's old 512-frame buffers of being asked for. The disk driver
    // writes in real time through a buffered file, so the time of asking is
    // placed in the output by the clock, from where the first sound began. A
    // busy machine can hold any thread up once: the best of three tries counts.
    void theCutIsSmoothAndPrompt()
    {
        Samples steady = ramp(8, 2000, 8);
        steady << Samples(30000, 16000);
        Samples tone;
        for (int i = 0; i < 13200; ++i)  // whole cycles: the file itself ends quietly
            tone << qint16(
                std::lround(8000 * std::sin(2 * std::numbers::pi * 441 * i / DeviceRate)));
        const QString steadyPath = sound("steady.010", steady);
        const QString tonePath = sound("tone.010", tone);

        double leastLate = std::numeric_limits<double>::max();
        for (int attempt = 0; attempt < 3 && leastLate > 1024; ++attempt) {
            QFile::remove(m_output);
            std::optional<platform::SdlSoundPlayer> player(std::in_place);
            player->preload(steadyPath);
            player->preload(tonePath);
            QTest::qWait(500);  // decoded, and the sound module loaded
            QElapsedTimer clock;
            clock.start();
            player->play(steadyPath);
            QVERIFY(waitForSound(4000));
            const double askedAt = double(clock.nsecsElapsed()) * 1e-9;
            player->play(tonePath);
            QVERIFY(waitForSound(qsizetype(askedAt * DeviceRate) + tone.size() + 2048));
            player.reset();

            const Samples output = readOutput(m_output);
            const qsizetype start = firstSound(output);
            const qsizetype cut =
                start + 2000 + divergence(output.sliced(start + 2000), Samples(30000, 16000));
            leastLate = std::min(leastLate, double(cut - start) - askedAt * DeviceRate);
            int jump = 0;
            for (qsizetype i = start + 1; i < output.size(); ++i)
                jump = std::max(jump, std::abs(output[i] - output[i - 1]));
            QVERIFY2(jump <= 1000, qPrintable(QString::number(jump)));
        }
        QVERIFY2(leastLate <= 1024, qPrintable(QStringLiteral("%1 frames late").arg(leastLate)));
    }

    // The sound fades out as it stops.
    void nothingPlayableOnlyStopsTheSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("gone.010");
        QTest::newRow("not a wave file") << QStringLiteral("text.010");
        QTest::newRow("a directory") << QStringLiteral("folder.010");
    }
    void nothingPlayableOnlyStopsTheSound()
    {
        QFETCH(QString, name);
        QFile text(m_dir.filePath(QStringLiteral("text.010")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Not a sound at all, but a line of text.\n");
        text.close();
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.010")));
        const Samples first = longSound();

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(sound("first.010", first));
        QVERIFY(waitForSound(2000));
        player->play(name.isEmpty() ? name : m_dir.filePath(name));
        QVERIFY(waitForSound(first.size() + 4000));
        player.reset();

        const Samples played = playedPart(readOutput(m_output));
        QVERIFY(played.size() < first.size());
        const qsizetype cut = divergence(played, first);
        QVERIFY2(played.size() - cut >= FadeAtLeast && played.size() - cut <= FadeAtMost,
                 qPrintable(QStringLiteral("%1 of %2").arg(cut).arg(played.size())));
        Samples residue = played.sliced(cut);
        residue << 0;
        QVERIFY(fadesOut(residue, 1));
    }

    void decodesEachFileOnce()
    {
        const Samples bang = ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(path);
        QVERIFY(waitForSound(bang.size()));
        QVERIFY(QFile::remove(path));
        player->play(path);
        QTRY_COMPARE_WITH_TIMEOUT(sounds(readOutput(m_output)), (QList<Samples>{bang, bang}),
                                  20000);
    }

    void holdsTheDeviceOnlyWhileSoundsPlay()
    {
        const Samples first = longSound();
        const Samples second = ramp(-1000, 4000, -5);
        std::optional<platform::SdlSoundPlayer> player(std::in_place, 100ms);
        QVERIFY(!isOpenHere(m_output));
        player->play(sound("first.010", first));
        QTRY_VERIFY_WITH_TIMEOUT(isOpenHere(m_output), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!isOpenHere(m_output), 20000);
        QCOMPARE(sounds(readOutput(m_output)), QList<Samples>{first});

        // Opened afresh, the device writes a new file.
        QVERIFY(QFile::remove(m_output));
        player->play(sound("second.010", second));
        QVERIFY(waitForSound(second.size() + 2000));
        player.reset();
        QCOMPARE(sounds(readOutput(m_output)), QList<Samples>{second});
    }

    // An open device leaves the program's signals alone: a terminal's Ctrl+C and
    // a session's SIGTERM still end it.
    void leavesTheSignalsAlone()
    {
        // As in the program, which leaves both signals at their default.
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

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(sound("first.010", longSound()));
        QTRY_VERIFY_WITH_TIMEOUT(isOpenHere(m_output), 20000);
        QVERIFY(handler(SIGINT) == SIG_DFL);
        QVERIFY(handler(SIGTERM) == SIG_DFL);
    }

    // No server: silence, one line on standard error however often sounds are
    // asked for; then, with a device there again, sounds play without a restart.
    void waitsSilentlyForASoundServer()
    {
        QTemporaryDir nowhere;
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", QFile::encodeName("unix:" + nowhere.filePath("no-server")));
        const NoSoundCounter counter;
        const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });

        const Samples bang = ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->play(path);
        QTRY_COMPARE_WITH_TIMEOUT(noSoundWarnings.load(), 1, 20000);
        QVERIFY2(lastNoSoundWarning.contains(u"no sound server (PulseAudio or PipeWire)"),
                 qPrintable(lastNoSoundWarning));
        for (int click = 0; click < 3; ++click) {
            player->play(path);
            QTest::qWait(100);
        }
        QCOMPARE(noSoundWarnings.load(), 1);

        qputenv("SDL_AUDIODRIVER", "disk");
        player->play(path);
        QVERIFY(waitForSound(bang.size() + 2000));
        player.reset();
        QCOMPARE(sounds(readOutput(m_output)), QList<Samples>{bang});
        QCOMPARE(noSoundWarnings.load(), 1);
    }

    // Without its sound module the player is silent, says so once and never
    // touches a device.
    void withoutItsModuleItIsSilent()
    {
        const NoSoundCounter counter;
        const QString path = sound("bang.010", ramp(1000, 4000, 5));
        std::optional<platform::SdlSoundPlayer> player(
            std::in_place, platform::SdlSoundPlayer::DefaultLinger,
            m_dir.filePath(platform::SdlSoundPlayer::moduleFileName()));
        for (int click = 0; click < 3; ++click) {
            player->play(path);
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(noSoundWarnings.load(), 1, 20000);
        QVERIFY2(lastNoSoundWarning.contains(u"sound module"), qPrintable(lastNoSoundWarning));
        player.reset();
        QCOMPARE(noSoundWarnings.load(), 1);
        QVERIFY(!QFile::exists(m_output));
    }

    // A sound server that takes the connection and never answers holds the
    // player's thread for libpulse's 30 s; closing gives up on it in time, and
    // the player is quiet afterwards.
    void closingLeavesAServerThatDoesNotAnswer()
    {
        const QByteArray socketPath = QFile::encodeName(m_dir.filePath(QStringLiteral("native")));
        const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(silent >= 0);
        const auto closeSocket = qScopeGuard([silent] { close(silent); });
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
        std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
        QCOMPARE(bind(silent, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        QCOMPARE(listen(silent, 4), 0);
        qputenv("SDL_AUDIODRIVER", "pulseaudio");
        qputenv("PULSE_SERVER", "unix:" + socketPath);
        const auto restore = qScopeGuard([] { qunsetenv("PULSE_SERVER"); });

        platform::SdlSoundPlayer player;
        player.play(sound("bang.010", ramp(1000, 4000, 5)));
        pollfd connecting{silent, POLLIN, 0};
        QCOMPARE(poll(&connecting, 1, 20000), 1);  // the player is in the server's hands
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!player.close(300ms));
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        player.play(sound("second.010", ramp(1000, 4000, 5)));
        QVERIFY(player.close(0ms));
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"

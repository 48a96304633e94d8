// The real player on SDL's disk driver, which writes the exact mixed output to
// a file in real time and needs no sound server.

#include "platform/SdlSoundPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <atomic>
#include <cmath>
#include <csignal>
#include <numbers>
#include <optional>

using namespace std::chrono_literals;
using Samples = QList<qint16>;

namespace {

constexpr int DeviceRate = 44100;

// Distinct, never silent values, so every cut and restart shows in the output.
Samples Ramp(qint16 first, int count, qint16 step)
{
    Samples samples;
    for (int i = 0; i < count; ++i)
        samples << qint16(first + step * i);
    return samples;
}

// About 0.7 s of distinct values: long enough to be cut off on purpose.
Samples LongSound()
{
    return Ramp(1, 30000, 1);
}

void WriteWave(const QString& path, const QByteArray& data, int rate, int channels, int bits)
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

QByteArray Pcm16(const Samples& samples)
{
    QByteArray data(samples.size() * 2, '\0');
    for (int i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);
    return data;
}

Samples ReadOutput(const QString& path)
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

qsizetype FirstSound(const Samples& output)
{
    const auto sound = std::find_if(output.begin(), output.end(), [](qint16 s) { return s != 0; });
    return sound - output.begin();
}

// The stretches of sound between silences.
QList<Samples> Sounds(const Samples& output)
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
bool IsOpenHere(const QString& path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    const QStringList names = descriptors.entryList(QDir::AllEntries | QDir::System);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return !target.isEmpty() && QFile::symLinkTarget(descriptors.filePath(name)) == target;
    });
}

std::atomic<int> NoSoundWarnings;
QtMessageHandler PreviousHandler = nullptr;

void CountNoSoundWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.contains(QStringLiteral("no sound")))
        ++NoSoundWarnings;
    PreviousHandler(type, context, text);
}

}  // namespace

class TestSoundPlayer : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString output_;

    QString sound(const QString& name, const Samples& samples) const
    {
        const QString path = dir_.filePath(name);
        WriteWave(path, Pcm16(samples), DeviceRate, 1, 16);
        return path;
    }

    // Waits until the output holds `count` samples of sound after the silence
    // that comes before the first buffer.
    bool waitForSound(qsizetype count) const
    {
        return QTest::qWaitFor(
            [&] {
                const Samples output = ReadOutput(output_);
                return output.size() - FirstSound(output) >= count;
            },
            20000);
    }

private slots:
    void init()
    {
        QVERIFY(dir_.isValid());
        output_ = dir_.filePath(QStringLiteral("output-%1.raw").arg(QTest::currentDataTag()));
        QFile::remove(output_);
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(output_));
    }

    void playsTheExactSamplesOfTheFile()
    {
        const Samples bang = Ramp(1000, 8000, 3);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(sound("bang.010", bang));
        QVERIFY(waitForSound(bang.size() + 2000));
        player.reset();
        QCOMPARE(Sounds(ReadOutput(output_)), QList<Samples>{bang});
    }

    void playsOtherFormatsAtTheirOwnSpeedAndPitch_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("bits");
        QTest::newRow("22050 Hz mono") << 22050 << 1 << 16;
        QTest::newRow("48000 Hz stereo") << 48000 << 2 << 16;
        QTest::newRow("11025 Hz 8-bit") << 11025 << 1 << 8;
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
        const QString path = dir_.filePath(QStringLiteral("tone.010"));
        WriteWave(path, data, rate, channels, bits);

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(path);
        QVERIFY(waitForSound(qsizetype(DeviceRate * (Seconds + 0.1))));
        player.reset();

        const Samples output = ReadOutput(output_);
        const qsizetype start = FirstSound(output);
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

    // A second sound cuts the first off and plays whole, with no gap; the same
    // sound again starts from its beginning.
    void aNewSoundReplacesTheOnePlaying_data()
    {
        QTest::addColumn<bool>("same");
        QTest::newRow("another sound") << false;
        QTest::newRow("the same sound") << true;
    }
    void aNewSoundReplacesTheOnePlaying()
    {
        QFETCH(bool, same);
        const Samples first = LongSound();
        const Samples second = same ? first : Ramp(-1000, 6000, -2);
        const QString firstPath = sound("first.010", first);
        const QString secondPath = same ? firstPath : sound("second.010", second);

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(firstPath);
        QVERIFY(waitForSound(2000));
        player->Play(secondPath);
        QVERIFY(waitForSound(first.size() + second.size()));
        player.reset();

        const QList<Samples> sounds = Sounds(ReadOutput(output_));
        QCOMPARE(sounds.size(), 1);
        const qsizetype cut = sounds[0].size() - second.size();
        QVERIFY2(cut > 0 && cut < first.size(), qPrintable(QString::number(cut)));
        QCOMPARE(sounds[0].first(cut), first.first(cut));
        QCOMPARE(sounds[0].sliced(cut), second);
    }

    void nothingPlayableOnlyStopsTheSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty name") << QString();
        QTest::newRow("missing file") << QStringLiteral("gone.010");
        QTest::newRow("not a wave file") << QStringLiteral("text.010");
    }
    void nothingPlayableOnlyStopsTheSound()
    {
        QFETCH(QString, name);
        QFile text(dir_.filePath(QStringLiteral("text.010")));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("Not a sound at all, but a line of text.\n");
        text.close();
        const Samples first = LongSound();

        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(sound("first.010", first));
        QVERIFY(waitForSound(2000));
        player->Play(name.isEmpty() ? name : dir_.filePath(name));
        QVERIFY(waitForSound(first.size() + 4000));
        player.reset();

        const QList<Samples> sounds = Sounds(ReadOutput(output_));
        QCOMPARE(sounds.size(), 1);
        QVERIFY(sounds[0].size() < first.size());
        QCOMPARE(sounds[0], first.first(sounds[0].size()));
    }

    void decodesEachFileOnce()
    {
        const Samples bang = Ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(path);
        QVERIFY(waitForSound(bang.size()));
        QVERIFY(QFile::remove(path));
        player->Play(path);
        QTRY_COMPARE_WITH_TIMEOUT(Sounds(ReadOutput(output_)), (QList<Samples>{bang, bang}), 20000);
    }

    void holdsTheDeviceOnlyWhileSoundsPlay()
    {
        const Samples first = LongSound();
        const Samples second = Ramp(-1000, 4000, -5);
        std::optional<platform::SdlSoundPlayer> player(std::in_place, 100ms);
        QVERIFY(!IsOpenHere(output_));
        player->Play(sound("first.010", first));
        QTRY_VERIFY_WITH_TIMEOUT(IsOpenHere(output_), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!IsOpenHere(output_), 20000);
        QCOMPARE(Sounds(ReadOutput(output_)), QList<Samples>{first});

        // Opened afresh, the device writes a new file.
        QVERIFY(QFile::remove(output_));
        player->Play(sound("second.010", second));
        QVERIFY(waitForSound(second.size() + 2000));
        player.reset();
        QCOMPARE(Sounds(ReadOutput(output_)), QList<Samples>{second});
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
        player->Play(sound("first.010", LongSound()));
        QTRY_VERIFY_WITH_TIMEOUT(IsOpenHere(output_), 20000);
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
        NoSoundWarnings = 0;
        PreviousHandler = qInstallMessageHandler(CountNoSoundWarnings);
        const auto restore = qScopeGuard([] {
            qInstallMessageHandler(PreviousHandler);
            qunsetenv("PULSE_SERVER");
        });

        const Samples bang = Ramp(1000, 4000, 5);
        const QString path = sound("bang.010", bang);
        std::optional<platform::SdlSoundPlayer> player(std::in_place);
        player->Play(path);
        QTRY_COMPARE_WITH_TIMEOUT(NoSoundWarnings.load(), 1, 20000);
        for (int click = 0; click < 3; ++click) {
            player->Play(path);
            QTest::qWait(100);
        }
        QCOMPARE(NoSoundWarnings.load(), 1);

        qputenv("SDL_AUDIODRIVER", "disk");
        player->Play(path);
        QVERIFY(waitForSound(bang.size() + 2000));
        player.reset();
        QCOMPARE(Sounds(ReadOutput(output_)), QList<Samples>{bang});
        QCOMPARE(NoSoundWarnings.load(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSoundPlayer)
#include "tst_soundplayer.moc"

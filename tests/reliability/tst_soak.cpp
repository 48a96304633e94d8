// Ten thousand rapid clicks across all the buttons, then an hour's worth of worry-sound ticks
// with the pointer moving from button to button, on the real main window and the real sound
// player (on a private PulseAudio whose null sink stands in for a sound card; the tick driven
// directly, so the hour takes seconds). Nothing may crash, no thread, file or stream may pile
// up, and the program's own resident memory may not grow once warm; the sanitizer build adds
// that nothing leaks.
#include "core/Conversions.h"
#include "fakes/TestDirectory.h"
#include "forms/FormLifetime.h"
#include "main/frmGBXMain.h"
#include "settings/GBXMast.h"

#include "Services.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr int Clicks = 10000;
constexpr int WarmClicks = 1000;
// Hit holds the thread for its pause on purpose, so it gets one click in a hundred.
constexpr int HitEvery = 100;
constexpr int HitButton = 1;
constexpr int TicksInAnHour = 3600;
// Allocator slack; a sound, a thread or a window kept per click or tick would need far more.
constexpr qint64 AllowedGrowthBytes = 2 * 1024 * 1024;
// Sounds reach the server through libpulse's shared memory pool, whose slots stay resident once
// used. How many were ever in use at once creeps up with the click rate to what the sounds in
// flight need, a few MiB at this test's hundreds of clicks a second, so the pool is held to a
// ceiling instead; sounds kept in the server's queues would fill it towards its 64 MiB.
constexpr qint64 SharedPoolCeilingBytes = 16 * 1024 * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;  // its quarantine keeps freed memory resident on purpose
#else
constexpr bool Sanitized = false;
#endif
// The longest sound, and then some. Under the sanitizers, beside the other tests, the player's
// thread was once seen still busy with the clicks' requests after 5 s.
constexpr int LastSoundOverMs = Sanitized ? 20000 : 5000;

// A "Name:   value kB" line of /proc/self/status, in bytes.
qint64 statusBytes(const QByteArray& status, const char* name)
{
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

QByteArray processStatus()
{
    QFile status(QStringLiteral("/proc/self/status"));
    return status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
}

qsizetype entryCount(const char* directory)
{
    return QDir(QString::fromLatin1(directory))
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
        .size();
}

struct Usage {
    QByteArray status = processStatus();
    qint64 resident = statusBytes(status, "RssAnon") + statusBytes(status, "RssFile");
    qint64 shared = statusBytes(status, "RssShmem");
    qsizetype threads = entryCount("/proc/self/task");
    qsizetype files = entryCount("/proc/self/fd");
};

}  // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_services.isValid());
        QString error;
        QVERIFY2(gbx::e2e::runTool(servicesScript(), {"start", "pulse", m_services.path()},
                                   QProcessEnvironment::systemEnvironment(),
                                   std::chrono::seconds(60), &error),
                 qPrintable(error));
        QFile variables(m_services.filePath("pulse.env"));
        QVERIFY(variables.open(QIODevice::ReadOnly));
        for (const QByteArray& line : variables.readAll().split('\n')) {
            if (const qsizetype equals = line.indexOf('='); equals > 0)
                qputenv(line.left(equals).constData(), line.mid(equals + 1));
        }
        m_window = forms::showForm<frmGBXMain>();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // Decoding and loading the sound engine start once the window is painted:
        // let them end first, or a file they hold open counts as piled up.
        QTest::qWait(2000);
        // The sounds lie beside the test, as beside the program.
        QVERIFY(QFile::exists(QDir(GBXMast::AppState.AppDir).filePath("gbx20.010")));
        // The test ticks the timer itself.
        const auto timers = m_window->findChildren<QTimer*>();
        QCOMPARE(timers.size(), 1);
        timers[0]->stop();
        GBXMast::AppState.WorrySounds = core::True;
    }

    void cleanupTestCase()
    {
        forms::unloadAll();
        QString error;
        (void)gbx::e2e::runTool(servicesScript(), {"stop", "pulse", m_services.path()},
                                QProcessEnvironment::systemEnvironment(), std::chrono::seconds(60),
                                &error);
    }

    void tenThousandClicksAcrossAllButtons()
    {
        Usage warm;
        for (int click = 0; click < Clicks; ++click) {
            const int button = click % HitEvery == 0 ? HitButton : click % 9 + (click % 9 >= 1);
            QTest::mouseClick(m_window->soundButton(button), Qt::LeftButton);
            if (click == WarmClicks)
                warm = Usage{};
        }
        checkNothingPiledUpSince(warm);
    }

    void anHourOfWorryTicksAndPointerMoves()
    {
        Usage warm;
        for (int tick = 0; tick < TicksInAnHour; ++tick) {
            // Onto another button, then about on it: each tick brings one worry sound.
            QPushButton* button =
                m_window->soundButton((GBXMast::LastButton + 3) % frmGBXMain::ButtonCount);
            QTest::mouseMove(button);
            QTest::mouseMove(button, QPoint(3, 3));
            QCOMPARE(GBXMast::WorryDone, core::False);
            m_window->Timer1_Timer();
            QCOMPARE(GBXMast::WorryDone, core::True);
            if (tick == TicksInAnHour / 10)
                warm = Usage{};
        }
        checkNothingPiledUpSince(warm);
    }

private:
    static QString servicesScript()
    {
        return QStringLiteral(GBX_SOURCE_DIR "/tests/e2e/gbx-services");
    }

    static void checkNothingPiledUpSince(const Usage& warm)
    {
        QCoreApplication::processEvents();
        const Usage now;
        qInfo(
            "resident %.1f MiB -> %.1f MiB, shared pool %.1f MiB -> %.1f MiB, threads %lld -> "
            "%lld, files %lld -> %lld",
            mebibytes(warm.resident), mebibytes(now.resident), mebibytes(warm.shared),
            mebibytes(now.shared), qlonglong(warm.threads), qlonglong(now.threads),
            qlonglong(warm.files), qlonglong(now.files));
        QVERIFY(now.resident > 0 && now.shared >= 0);
        QVERIFY2(now.threads <= warm.threads, "threads piled up");
        QVERIFY2(now.files <= warm.files, "open files piled up");
        if (!Sanitized)
            QVERIFY2(now.resident - warm.resident <= AllowedGrowthBytes, "resident memory grew");
        QVERIFY2(now.shared <= SharedPoolCeilingBytes, "the shared pool filled up");

        // Every stream that played goes once its sound is over; one stays, corked, ready for
        // the next sound.
        gbx::e2e::SoundServer server(QProcessEnvironment::systemEnvironment());
        const qint64 self = QCoreApplication::applicationPid();
        QVERIFY2(server.waitUntilNothingPlays(self, std::chrono::milliseconds(LastSoundOverMs)),
                 qPrintable(server.errorString()));
        const auto streams = server.sinkInputsOf(self);
        QVERIFY2(streams, qPrintable(server.errorString()));
        QVERIFY2(
            streams->size() <= 1,
            qPrintable(QStringLiteral("%1 corked streams left, not one").arg(streams->size())));
    }

    static double mebibytes(qint64 bytes) { return double(bytes) / (1 << 20); }

    QTemporaryDir m_services;
    TestDirectory m_directory;  // a GBX.stg of its own, never the user's
    frmGBXMain* m_window = nullptr;
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"

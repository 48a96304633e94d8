// The real program on a real X display and a private sound server, its sound
// files replaced by pure tones, one frequency per file, so that a recording of
// the sink tells which file played.
#include "Design.h"
#include "PrintQueue.h"
#include "ProgramUnderTest.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <cmath>
#include <memory>

using namespace gbx::e2e;

namespace {

// A stretch of one tone in a recording.
struct Heard {
    int file = 0;  // N of gbxN.010
    double start = 0;
    double length = 0;
};

}  // namespace

class TestSoundsEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.load({Service::X11, Service::Pulse}),
                 qPrintable(m_services.errorString()));
        const QString tones = qEnvironmentVariable("GBX_SOURCE_DIR") +
                              QStringLiteral("/tools/sounds/make-test-tones");
        QString error;
        const auto table = runTool(tones, {QStringLiteral("--table")},
                                   QProcessEnvironment::systemEnvironment(), 10s, &error);
        QVERIFY2(table, qPrintable(error));
        for (const QByteArray& line : table->split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2)
                m_tones.insert(fields[1].toDouble(), fields[0].mid(3).toInt());
        }
        QCOMPARE(m_tones.size(), 19);

        // The program directory: the built program with the tones beside it.
        QVERIFY(m_programDir.isValid());
        QVERIFY(runTool(tones, {m_programDir.path()}, QProcessEnvironment::systemEnvironment(), 60s,
                        &error)
                    .has_value());
        m_program = m_programDir.filePath(QStringLiteral("grudgebox"));
        QVERIFY(QFile::copy(qEnvironmentVariable("GBX_PROGRAM"), m_program));
        // the player loads it from beside the program
        const QString module = QStringLiteral("modules/gbx-sdl-audio.so");
        QVERIFY(QDir(m_programDir.path()).mkpath(QStringLiteral("modules")));
        QVERIFY(QFile::copy(QFileInfo(qEnvironmentVariable("GBX_PROGRAM")).dir().filePath(module),
                            m_programDir.filePath(module)));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_environment = m_services.environment(m_dir->filePath(QStringLiteral("home")));
        m_desktop = std::make_unique<XDisplay>(m_environment);
        // Out of the way of where the window will open.
        QVERIFY2(m_desktop->mouseMove({1200, 950}), qPrintable(m_desktop->errorString()));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_run) {
            qWarning("windows: %s\nstderr: %s", qPrintable(m_desktop->describeWindows()),
                     qPrintable(m_run->standardError()));
        }
        m_run.reset();
    }

    // Each button's tone reaches the sink whole, from the program's own
    // directory whatever the working directory, never a same-named file in it.
    void aClickPlaysTheButtonsFile_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("file");
        QTest::addColumn<bool>("foreignDirectory");
        QTest::newRow("Dynamite") << 0 << 20 << false;
        QTest::newRow("Smash from elsewhere") << 2 << 11 << true;
    }
    void aClickPlaysTheButtonsFile()
    {
        QFETCH(int, button);
        QFETCH(int, file);
        QFETCH(bool, foreignDirectory);
        if (foreignDirectory) {
            // A decoy: the 200 Hz tone under the name that the button plays.
            QVERIFY(QFile::copy(m_programDir.filePath(QStringLiteral("gbx2.010")),
                                workingFile(QStringLiteral("gbx%1.010").arg(file))));
        }
        SinkRecorder recorder(m_environment);
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const WindowId main = start(foreignDirectory ? m_dir->path() : m_programDir.path());
        QVERIFY2(m_desktop->clickAt(buttonCentre(main, button)),
                 qPrintable(m_desktop->errorString()));
        QTest::qWait(1500);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const QList<Heard> heard = tonesHeard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard[0].file, file);
        QVERIFY2(heard[0].length >= 0.7, qPrintable(QString::number(heard[0].length)));
        exitWithAltX(main);
    }

    void hitPlaysTheWhackThenTheCry()
    {
        SinkRecorder recorder(m_environment);
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const WindowId main = start(m_programDir.path());
        QVERIFY(m_desktop->clickAt(buttonCentre(main, 1)));
        QTest::qWait(1800);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const QList<Heard> heard = tonesHeard();
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard[0].file, 6);
        QCOMPARE(heard[1].file, 8);
        // The first is heard for the pause, then cut off; the second plays whole.
        QVERIFY2(heard[0].length >= 0.1 && heard[0].length < 0.7,
                 qPrintable(QString::number(heard[0].length)));
        QVERIFY2(heard[1].length >= 0.7, qPrintable(QString::number(heard[1].length)));
        exitWithAltX(main);
    }

    void aMoveOntoAnotherButtonBringsOneWorrySound()
    {
        writeSettings("1500\r\n3000\r\n0\r\n1\r\n");
        SinkRecorder recorder(m_environment);
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const WindowId main = start(m_dir->path());
        QTest::qWait(1200);  // a tick or more with nothing pending
        QVERIFY(m_desktop->mouseMove(buttonCentre(main, 4)));
        QTest::qWait(1300);  // the next tick comes within a second
        QVERIFY(m_desktop->mouseMove(buttonCentre(main, 4) + QPoint(6, 6)));
        QTest::qWait(1300);  // moving about inside the same button: nothing more
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const QList<Heard> heard = tonesHeard();
        QCOMPARE(heard.size(), 1);
        QVERIFY2(QList<int>({3, 13, 14, 15, 16, 17, 18, 19}).contains(heard[0].file),
                 qPrintable(QString::number(heard[0].file)));
        exitWithAltX(main);
    }

    // No sound server at all: the program starts, clicks are silent, it says
    // so once, and Exit still saves and ends it.
    void withoutASoundServerAllElseWorks()
    {
        // Exit rewrites the file whole: the stray last line goes.
        writeSettings("1500\r\n3000\r\n0\r\n0\r\nstray\r\n");
        for (const QString& key : m_environment.keys()) {
            if (key.startsWith(u"PULSE_"))
                m_environment.remove(key);
        }
        m_environment.insert(QStringLiteral("PULSE_SERVER"),
                             QStringLiteral("unix:") + m_dir->filePath(QStringLiteral("none")));
        const QString clientConfig = m_dir->filePath(QStringLiteral("client.conf"));
        QFile config(clientConfig);
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write("autospawn = no\n");
        config.close();
        m_environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig);

        const WindowId main = start(m_dir->path());
        for (const int button : {0, 1, 9})
            QVERIFY(m_desktop->clickAt(buttonCentre(main, button)));
        QTRY_VERIFY_WITH_TIMEOUT(m_run->standardError().contains(u"no sound"), 10000);
        QVERIFY(m_desktop->clickAt(buttonCentre(main, 2)));
        QTest::qWait(500);
        QVERIFY(m_run->isRunning());
        QCOMPARE(m_run->standardError().count(QStringLiteral("no sound")), 1);
        // It names what is missing, not the sound library's last resort.
        QVERIFY2(m_run->standardError().contains(u"no sound server (PulseAudio or PipeWire)") &&
                     !m_run->standardError().contains(u"ALSA"),
                 qPrintable(m_run->standardError()));

        m_desktop->mouseMove(buttonCentre(main, 5));
        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_run->waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n0\r\n"));
    }

private:
    QString recordingPath() const { return m_dir->filePath(QStringLiteral("sink.wav")); }
    QString workingFile(const QString& name) const { return m_dir->filePath(name); }

    void writeSettings(const QByteArray& bytes) const
    {
        QFile file(workingFile(QStringLiteral("GBX.stg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray settings() const
    {
        QFile file(workingFile(QStringLiteral("GBX.stg")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    WindowId start(const QString& workingDirectory)
    {
        m_run = std::make_unique<ProgramUnderTest>(m_environment);
        m_run->setProgram(m_program);
        if (!m_run->start({}, workingDirectory))
            qFatal("%s", qPrintable(m_run->errorString()));
        const auto window = m_run->waitForWindow(MainTitle);
        if (!window)
            qFatal("%s", qPrintable(m_run->errorString()));
        return *window;
    }

    QPoint buttonCentre(WindowId main, int index)
    {
        const QRect client = m_desktop->geometry(main).value_or(QRect());
        return {client.left() + ButtonPitch * index + ButtonSize / 2,
                client.bottom() + 1 - ButtonRowHeight + ButtonSize / 2};
    }

    void exitWithAltX(WindowId main)
    {
        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_run->waitForExit(), 0);
    }

    // The tones in the recording, in order, each with where it starts and how
    // long it lasts.
    QList<Heard> tonesHeard() const
    {
        QString error;
        const auto recording = Recording::load(recordingPath(), &error);
        if (!recording) {
            qWarning("%s", qPrintable(error));
            return {};
        }
        constexpr auto Window = 20ms;
        QList<Heard> heard;
        for (const SoundWindow& window : recording->windows(Window)) {
            const int file = window.rms >= 0.02 ? toneOf(window.frequency) : 0;
            if (file && !heard.isEmpty() && heard.last().file == file &&
                window.start - (heard.last().start + heard.last().length) < 0.001)
                heard.last().length += Window.count() / 1000.0;
            else if (file)
                heard << Heard{file, window.start, Window.count() / 1000.0};
        }
        // A cut-off tone can leave a window or two of mixed sound behind.
        heard.removeIf([](const Heard& tone) { return tone.length < 0.05; });
        return heard;
    }

    int toneOf(double frequency) const
    {
        for (auto tone = m_tones.begin(); tone != m_tones.end(); ++tone) {
            if (std::abs(frequency - tone.key()) <= tone.key() * 0.06)
                return tone.value();
        }
        return 0;
    }

    Services m_services;
    QMap<double, int> m_tones;  // frequency -> N of gbxN.010
    QTemporaryDir m_programDir;
    QString m_program;
    std::unique_ptr<QTemporaryDir> m_dir;  // the working directory and HOME
    QProcessEnvironment m_environment;
    std::unique_ptr<XDisplay> m_desktop;
    std::unique_ptr<ProgramUnderTest> m_run;
};

QTEST_GUILESS_MAIN(TestSoundsEndToEnd)
#include "e2e_sounds.moc"

// The real program on a real X display and a private sound server, its sound
// files replaced by pure tones, one frequency per file, so that a recording of
// the sink tells which file played.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <cmath>

using namespace gbx::e2e;
using namespace Qt::StringLiterals;

namespace {

// A stretch of one tone in a recording.
struct Heard {
    int file = 0;  // N of gbxN.010
    double start = 0;
    double length = 0;
};

}  // namespace

class TestSoundsEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestSoundsEndToEnd() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void initTestCase()
    {
        GBX_E2E_BASE(initTestCase);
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
        QVERIFY2(runTool(tones, {m_programDir.path()}, QProcessEnvironment::systemEnvironment(),
                         60s, &error),
                 qPrintable(error));
        m_program = m_programDir.filePath(QStringLiteral("grudgebox"));
        QVERIFY(QFile::copy(qEnvironmentVariable("GBX_PROGRAM"), m_program));
        // the player loads them from beside the program
        QVERIFY(QDir(m_programDir.path()).mkpath(QStringLiteral("modules")));
        for (const QString& module : {u"modules/gbx-pulse-audio.so"_s, u"modules/gbx-flac.so"_s}) {
            QVERIFY(
                QFile::copy(QFileInfo(qEnvironmentVariable("GBX_PROGRAM")).dir().filePath(module),
                            m_programDir.filePath(module)));
        }
        // The catalogues, by which the program takes the desktop's language for its own.
        const QDir built = QFileInfo(qEnvironmentVariable("GBX_PROGRAM")).dir();
        QVERIFY(QDir(m_programDir.path()).mkpath(QStringLiteral("translations")));
        const QStringList catalogues =
            QDir(built.filePath(u"translations"_s)).entryList({u"*.qm"_s}, QDir::Files);
        QVERIFY(!catalogues.isEmpty());
        for (const QString& catalogue : catalogues) {
            const QString name = u"translations/"_s + catalogue;
            QVERIFY(QFile::copy(built.filePath(name), m_programDir.filePath(name)));
        }
        // German and French voices, in FLAC as the program's own: a tone of their own each.
        for (auto [language, frequency] : VoiceTones.asKeyValueRange()) {
            const QString folder = QStringLiteral("voices/") + language;
            QVERIFY(QDir(m_programDir.path()).mkpath(folder));
            for (const int number : {2, 3, 5, 8, 13, 14, 15, 16, 17, 18, 19}) {
                const QString file = m_programDir.filePath(folder + u"/gbx%1.010"_s.arg(number));
                QVERIFY2(runTool(QStringLiteral("sox"),
                                 {u"-R"_s,
                                  u"-D"_s,
                                  u"-q"_s,
                                  u"-n"_s,
                                  u"-r"_s,
                                  u"22050"_s,
                                  u"-b"_s,
                                  u"16"_s,
                                  u"-c"_s,
                                  u"1"_s,
                                  u"-t"_s,
                                  u"flac"_s,
                                  file,
                                  u"synth"_s,
                                  u"0.8"_s,
                                  u"sine"_s,
                                  QString::number(frequency),
                                  u"vol"_s,
                                  u"0.5"_s,
                                  u"fade"_s,
                                  u"t"_s,
                                  u"0.01"_s,
                                  u"0.8"_s,
                                  u"0.01"_s},
                                 QProcessEnvironment::systemEnvironment(), 10s, &error),
                         qPrintable(error));
            }
        }
    }

    void init()
    {
        GBX_E2E_BASE(init);
        program().setProgram(m_program);
        // Out of the way of where the window will open.
        QVERIFY2(display().mouseMove({1200, 950}), qPrintable(display().errorString()));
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
        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain(
            {}, foreignDirectory ? session().workingDirectory() : m_programDir.path());
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(clickButton(*main, button), qPrintable(errorString()));
        QTest::qWait(1500);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const auto heard = tonesHeard();
        QVERIFY2(heard, qPrintable(errorString()));
        QVERIFY2(heard->size() == 1, qPrintable(describe(*heard)));
        QCOMPARE(heard->at(0).file, file);
        QVERIFY2(heard->at(0).length >= 0.7, qPrintable(QString::number(heard->at(0).length)));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    void hitPlaysTheWhackThenTheCry()
    {
        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain({}, m_programDir.path());
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(clickButton(*main, 1), qPrintable(errorString()));
        QTest::qWait(1800);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const auto heard = tonesHeard();
        QVERIFY2(heard, qPrintable(errorString()));
        QVERIFY2(heard->size() == 2, qPrintable(describe(*heard)));
        QCOMPARE(heard->at(0).file, 6);
        QCOMPARE(heard->at(1).file, 8);
        // The first is heard for the pause, then cut off; the second plays whole.
        QVERIFY2(heard->at(0).length >= 0.1 && heard->at(0).length < 0.7,
                 qPrintable(QString::number(heard->at(0).length)));
        QVERIFY2(heard->at(1).length >= 0.7, qPrintable(QString::number(heard->at(1).length)));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    void aMoveOntoAnotherButtonBringsOneWorrySound()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n1\r\n"), qPrintable(errorString()));
        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto centre = session().buttonCentre(*main, 4);
        QVERIFY2(centre, qPrintable(session().errorString()));
        QTest::qWait(1200);  // a tick or more with nothing pending
        QVERIFY2(display().mouseMove(*centre), qPrintable(display().errorString()));
        QTest::qWait(1300);  // the next tick comes within a second
        QVERIFY2(display().mouseMove(*centre + QPoint(6, 6)), qPrintable(display().errorString()));
        QTest::qWait(1300);  // moving about inside the same button: nothing more
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        const auto heard = tonesHeard();
        QVERIFY2(heard, qPrintable(errorString()));
        QVERIFY2(heard->size() == 1, qPrintable(describe(*heard)));
        QVERIFY2(QList<int>({3, 13, 14, 15, 16, 17, 18, 19}).contains(heard->at(0).file),
                 qPrintable(QString::number(heard->at(0).file)));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    // The worry line is spoken in the user's language where the program has
    // its voices, and in English where it has not.
    void theWorryLineIsInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("voices");  // whose tone is heard; empty for English
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "de"
                                << "de";
        QTest::newRow("Canadian French") << "fr_CA.UTF-8"
                                         << "fr_CA:fr"
                                         << "fr";
        QTest::newRow("Japanese") << "ja_JP.UTF-8"
                                  << "ja"
                                  << "";
    }
    void theWorryLineIsInTheUsersLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, language);
        QFETCH(QString, voices);
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n1\r\n"), qPrintable(errorString()));
        QProcessEnvironment environment = program().environment();
        environment.insert(QStringLiteral("LANG"), lang);
        environment.insert(QStringLiteral("LANGUAGE"), language);
        program().setEnvironment(environment);
        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(recordingPath()), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto centre = session().buttonCentre(*main, 4);
        QVERIFY2(centre, qPrintable(session().errorString()));
        QTest::qWait(1200);
        QVERIFY2(display().mouseMove(*centre), qPrintable(display().errorString()));
        QTest::qWait(1300);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        QString error;
        const auto recording = Recording::load(recordingPath(), &error);
        QVERIFY2(recording, qPrintable(error));
        QList<double> frequencies;
        for (const SoundWindow& window : recording->windows(20ms)) {
            if (window.rms >= 0.02)
                frequencies << window.frequency;
        }
        QVERIFY2(frequencies.size() >= 30, qPrintable(QString::number(frequencies.size())));
        // the middle of the sound, away from its fades
        const double heard = frequencies[frequencies.size() / 2];
        if (voices.isEmpty()) {
            QVERIFY2(QList<int>({3, 13, 14, 15, 16, 17, 18, 19}).contains(toneOf(heard)),
                     qPrintable(QString::number(heard)));
        } else {
            const double expected = VoiceTones.value(voices);
            QVERIFY2(std::abs(heard - expected) < expected * 0.03,
                     qPrintable(QStringLiteral("%1 Hz, not the %2 voices' %3 Hz")
                                    .arg(heard)
                                    .arg(voices)
                                    .arg(expected)));
        }
    }

    // No sound server at all: the program starts, clicks are silent, it says
    // so once, and Exit still saves and ends it.
    void withoutASoundServerAllElseWorks()
    {
        // Exit rewrites the file whole: the stray last line goes.
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n0\r\nstray\r\n"), qPrintable(errorString()));
        QProcessEnvironment environment = program().environment();
        for (const QString& key : environment.keys()) {
            if (key.startsWith(u"PULSE_"))
                environment.remove(key);
        }
        environment.insert(QStringLiteral("PULSE_SERVER"),
                           QStringLiteral("unix:") + session().filePath(QStringLiteral("none")));
        const QString clientConfig = session().filePath(QStringLiteral("client.conf"));
        QFile config(clientConfig);
        QVERIFY(config.open(QIODevice::WriteOnly));
        QVERIFY(config.write("autospawn = no\n") > 0);
        config.close();
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig);
        program().setEnvironment(environment);

        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        for (const int button : {0, 1, 9})
            QVERIFY2(clickButton(*main, button), qPrintable(errorString()));
        QTRY_VERIFY_WITH_TIMEOUT(program().standardError().contains(u"no sound"), 10000);
        QVERIFY2(clickButton(*main, 2), qPrintable(errorString()));
        QTest::qWait(500);
        QVERIFY(program().isRunning());
        QCOMPARE(program().standardError().count(QStringLiteral("no sound")), 1);
        // It names what is missing, not the sound library's last resort.
        QVERIFY2(program().standardError().contains(u"no sound server (PulseAudio or PipeWire)") &&
                     !program().standardError().contains(u"ALSA"),
                 qPrintable(program().standardError()));

        const auto elsewhere = session().buttonCentre(*main, 5);
        QVERIFY2(elsewhere, qPrintable(session().errorString()));
        QVERIFY2(display().mouseMove(*elsewhere), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n0\r\n"));
    }

private:
    QString recordingPath() const { return session().filePath(QStringLiteral("sink.wav")); }
    QString workingFile(const QString& name) const
    {
        return QDir(session().workingDirectory()).filePath(name);
    }

    // The tones in the recording, in order, each with where it starts and how
    // long it lasts.
    [[nodiscard]] std::optional<QList<Heard>> tonesHeard()
    {
        QString error;
        const auto recording = Recording::load(recordingPath(), &error);
        if (!recording) {
            setErrorString(error);
            return std::nullopt;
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
        // A replaced tone sounds on under the new one for up to 50 ms, and the mix of the two
        // reads as a frequency between theirs, which may be a third file's.
        heard.removeIf([](const Heard& tone) { return tone.length < 0.08; });
        return heard;
    }

    static QString describe(const QList<Heard>& heard)
    {
        QStringList tones;
        for (const Heard& tone : heard) {
            tones << QStringLiteral("gbx%1.010 at %2 s for %3 s")
                         .arg(tone.file)
                         .arg(tone.start, 0, 'f', 2)
                         .arg(tone.length, 0, 'f', 2);
        }
        return QStringLiteral("heard: ") +
               (tones.isEmpty() ? QStringLiteral("nothing") : tones.join(u"; "));
    }

    int toneOf(double frequency) const
    {
        for (auto tone = m_tones.begin(); tone != m_tones.end(); ++tone) {
            if (std::abs(frequency - tone.key()) <= tone.key() * 0.06)
                return tone.value();
        }
        return 0;
    }

    // Above every English tone, and far from each other.
    inline static const QMap<QString, double> VoiceTones{{QStringLiteral("de"), 3300},
                                                         {QStringLiteral("fr"), 4400}};
    QMap<double, int> m_tones;  // frequency -> N of gbxN.010
    QTemporaryDir m_programDir;
    QString m_program;
};

QTEST_GUILESS_MAIN(TestSoundsEndToEnd)
#include "e2e_sounds.moc"

// The real program where its surroundings let it down: a working directory it cannot write, a
// settings file that is a directory, a program directory without some or all of its sounds.
// Each time it goes on, says so where the user needs to know, and loses nothing.
#include "Session.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include <memory>

using namespace gbx::e2e;

namespace {

const QByteArray Settings = "1500\r\n3000\r\n0\r\n1\r\n";

QStringList Entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestBadEnvironment : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.load({Service::X11, Service::Pulse}),
                 qPrintable(m_services.errorString()));
    }

    void init()
    {
        m_session = std::make_unique<Session>(m_services);
        m_work = m_session->workingDirectory();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(m_session->describe()));
        QFile::setPermissions(m_work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_session.reset();
    }

    // A folder that takes no new file: a GBX.stg the user may write is rewritten in place
    // (the trailing line shows the save happened), one marked read-only is told about.
    void readOnlyWorkingDirectory_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("writable file is saved") << true << Settings;
        QTest::newRow("read-only file is told about") << false << Settings + "extra\r\n";
    }
    void readOnlyWorkingDirectory()
    {
        QFETCH(bool, fileWritable);
        QFETCH(QByteArray, saved);
        writeSettings(Settings + "extra\r\n");
        if (!fileWritable)
            QVERIFY(QFile::setPermissions(m_session->settingsPath(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(m_work, QFile::ReadOwner | QFile::ExeOwner));
        QStringList arguments;
        if (geteuid() == 0) {
            // Root writes anywhere; without these two capabilities it obeys the mode bits.
            program().setProgram(QStringLiteral("setpriv"));
            arguments = QStringList{"--bounding-set=-dac_override,-dac_read_search", "--",
                                    qEnvironmentVariable("GBX_PROGRAM")};
        }
        const WindowId main = startAndWaitForMain(arguments);
        QCOMPARE(desktop().frameGeometry(main)->topLeft(), QPoint(200, 100));  // it was read

        if (fileWritable) {
            QVERIFY(desktop().key(main, "alt+x"));
            QCOMPARE(program().waitForExit(), 0);
        } else {
            exitThroughTheMessage(main);
        }
        QCOMPARE(settings(), saved);
        QCOMPARE(Entries(m_work), QStringList{QStringLiteral("GBX.stg")});
    }

    void settingsFileThatIsADirectoryIsLeftAlone()
    {
        QVERIFY(QDir(m_work).mkdir(QStringLiteral("GBX.stg")));
        QFile inside(QDir(m_work).filePath(QStringLiteral("GBX.stg/keep")));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        inside.write(Settings);
        inside.close();

        const WindowId main = startAndWaitForMain();
        exitThroughTheMessage(main);
        QVERIFY(QFileInfo(QDir(m_work).filePath(QStringLiteral("GBX.stg"))).isDir());
        QCOMPARE(Entries(QDir(m_work).filePath(QStringLiteral("GBX.stg"))),
                 QStringList{QStringLiteral("keep")});
        QVERIFY(inside.open(QIODevice::ReadOnly));
        QCOMPARE(inside.readAll(), Settings);
    }

    // Clicks on every button, moving across them; the sounds that are there still play.
    void missingSoundsAreSilentAndTheRestPlay_data()
    {
        QTest::addColumn<QList<int>>("kept");  // N of the gbxN.010 beside the program
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("none of the sounds, worry sounds on") << QList<int>{} << Settings;
        // A missing worry sound would stop Dynamite's as it starts: worry sounds off.
        QTest::newRow("only Dynamite's")
            << QList<int>{20} << QByteArray("1500\r\n3000\r\n0\r\n0\r\n");
    }
    void missingSoundsAreSilentAndTheRestPlay()
    {
        QFETCH(QList<int>, kept);
        QFETCH(QByteArray, saved);
        const QString built = QFileInfo(qEnvironmentVariable("GBX_PROGRAM")).absolutePath();
        const QString programDir = m_session->filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        const QString copy = QDir(programDir).filePath(QStringLiteral("grudgebox"));
        QVERIFY(QFile::copy(qEnvironmentVariable("GBX_PROGRAM"), copy));
        const QString module = QStringLiteral("modules/gbx-sdl-audio.so");  // the sound module
        QVERIFY(QDir(programDir).mkpath(QStringLiteral("modules")));
        QVERIFY(QFile::copy(QDir(built).filePath(module), QDir(programDir).filePath(module)));
        for (const int number : kept) {
            const QString name = QStringLiteral("gbx%1.010").arg(number);
            QVERIFY(QFile::copy(QDir(built).filePath(name), QDir(programDir).filePath(name)));
        }
        writeSettings(saved);
        program().setProgram(copy);
        const WindowId main = startAndWaitForMain();

        SinkRecorder recorder(m_session->environment());
        QVERIFY2(recorder.start(m_session->filePath(QStringLiteral("sink.wav"))),
                 qPrintable(recorder.errorString()));
        for (int button = 9; button >= 0; --button)  // Dynamite last, so nothing cuts it off
            QVERIFY(desktop().clickAt(buttonCentre(main, button)));
        QTest::qWait(1500);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));
        QString error;
        const auto recording =
            Recording::load(m_session->filePath(QStringLiteral("sink.wav")), &error);
        QVERIFY2(recording, qPrintable(error));
        QCOMPARE(recording->soundStart().has_value(), !kept.isEmpty());

        QVERIFY(program().isRunning());
        QVERIFY(desktop().key(main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), saved);
    }

private:
    void writeSettings(const QByteArray& bytes) { QVERIFY(m_session->writeSettings(bytes)); }
    QByteArray settings() const { return m_session->settings(); }

    WindowId startAndWaitForMain(const QStringList& arguments = {})
    {
        const auto window = m_session->startMain(arguments);
        if (!window)
            qFatal("%s", qPrintable(m_session->errorString()));
        return *window;
    }

    // Exit fails to save: the message box comes, and once the user closes it the program ends
    // normally.
    void exitThroughTheMessage(WindowId main)
    {
        QVERIFY2(m_session->exitThroughFailedSave(main), qPrintable(m_session->errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    QPoint buttonCentre(WindowId main, int index)
    {
        return m_session->buttonCentre(main, index).value_or(QPoint());
    }

    XDisplay& desktop() { return m_session->display(); }
    ProgramUnderTest& program() { return m_session->program(); }

    Services m_services;
    std::unique_ptr<Session> m_session;
    QString m_work;
};

QTEST_GUILESS_MAIN(TestBadEnvironment)
#include "e2e_badenvironment.moc"

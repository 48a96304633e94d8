// The real program where its surroundings let it down: a working directory it cannot write, a
// settings file that is a directory, a program directory without some or all of its sounds.
// Each time it goes on, says so where the user needs to know, and loses nothing.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace gbx::e2e;

namespace {

const QByteArray Settings = "1500\r\n3000\r\n0\r\n1\r\n";

QStringList entries(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

}  // namespace

class TestBadEnvironment : public E2ETestBase {
    Q_OBJECT

public:
    TestBadEnvironment() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void init()
    {
        GBX_E2E_BASE(init);
        m_work = session().workingDirectory();
    }

    void cleanup()
    {
        QFile::setPermissions(m_work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (!m_mounted.isEmpty())
            run({"umount", m_mounted});
        m_mounted.clear();
        E2ETestBase::cleanup();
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
        QVERIFY2(writeSettings(Settings + "extra\r\n"), qPrintable(errorString()));
        if (!fileWritable)
            QVERIFY(QFile::setPermissions(session().settingsPath(), QFile::ReadOwner));
        QVERIFY(QFile::setPermissions(m_work, QFile::ReadOwner | QFile::ExeOwner));
        QStringList arguments;
        if (geteuid() == 0) {
            // Root writes anywhere; without these two capabilities it obeys the mode bits.
            program().setProgram(QStringLiteral("setpriv"));
            arguments = QStringList{"--bounding-set=-dac_override,-dac_read_search", "--",
                                    qEnvironmentVariable("GBX_PROGRAM")};
        }
        const auto main = startAndWaitForMain(arguments);
        QVERIFY2(main, qPrintable(errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(200, 100));  // it was read

        // A save that fails brings a message box; once the user closes it the program ends
        // normally.
        if (fileWritable)
            QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        else
            QVERIFY2(session().exitThroughFailedSave(*main), qPrintable(session().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), saved);
        QCOMPARE(entries(m_work), QStringList{QStringLiteral("GBX.stg")});
    }

    // The settings folder on a file system with no room left: the save is refused, the user is
    // told, and the settings that were there stay for the next start.
    void aFullDiskKeepsTheSavedSettings()
    {
        if (geteuid() != 0)
            QSKIP("a small file system of its own is mounted only as root");
        const QString small = session().filePath(QStringLiteral("small"));
        QVERIFY(QDir().mkpath(small));
        QVERIFY2(run({"mount", "-t", "tmpfs", "-o", "size=64k", "gbx-full", small}), "mount tmpfs");
        m_mounted = small;
        const QByteArray saved = "2250\r\n4500\r\n0\r\n1\r\n";
        QFile file(QDir(small).filePath(QStringLiteral("GBX.stg")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(saved) == saved.size());
        file.close();
        QFile filler(QDir(small).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();

        const auto main = startAndWaitForMain({}, small);
        QVERIFY2(main, qPrintable(errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(300, 150));  // it was read
        QVERIFY2(display().moveFrame(*main, {260, 140}), qPrintable(display().errorString()));
        QVERIFY2(session().exitThroughFailedSave(*main), qPrintable(session().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), saved);
        QCOMPARE(entries(small),
                 (QStringList{QStringLiteral("filler"), QStringLiteral("GBX.stg")}));
    }

    void settingsFileThatIsADirectoryIsLeftAlone()
    {
        QVERIFY(QDir(m_work).mkdir(QStringLiteral("GBX.stg")));
        QFile inside(QDir(m_work).filePath(QStringLiteral("GBX.stg/keep")));
        QVERIFY(inside.open(QIODevice::WriteOnly));
        QCOMPARE(inside.write(Settings), Settings.size());
        inside.close();

        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(session().exitThroughFailedSave(*main), qPrintable(session().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QVERIFY(QFileInfo(QDir(m_work).filePath(QStringLiteral("GBX.stg"))).isDir());
        QCOMPARE(entries(QDir(m_work).filePath(QStringLiteral("GBX.stg"))),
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
        const QString programDir = session().filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        const QString copy = QDir(programDir).filePath(QStringLiteral("grudgebox"));
        QVERIFY(QFile::copy(qEnvironmentVariable("GBX_PROGRAM"), copy));
        const QString module = QStringLiteral("modules/gbx-pulse-audio.so");  // the sound module
        QVERIFY(QDir(programDir).mkpath(QStringLiteral("modules")));
        QVERIFY(QFile::copy(QDir(built).filePath(module), QDir(programDir).filePath(module)));
        for (const int number : kept) {
            const QString name = QStringLiteral("gbx%1.010").arg(number);
            QVERIFY(QFile::copy(QDir(built).filePath(name), QDir(programDir).filePath(name)));
        }
        QVERIFY2(writeSettings(saved), qPrintable(errorString()));
        program().setProgram(copy);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));

        SinkRecorder recorder(session().environment());
        QVERIFY2(recorder.start(session().filePath(QStringLiteral("sink.wav"))),
                 qPrintable(recorder.errorString()));
        for (int button = 9; button >= 0; --button) {  // Dynamite last, so nothing cuts it off
            const auto centre = session().buttonCentre(*main, button);
            QVERIFY2(centre, qPrintable(session().errorString()));
            QVERIFY2(display().clickAt(*centre), qPrintable(display().errorString()));
        }
        QTest::qWait(1500);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));
        QString error;
        const auto recording =
            Recording::load(session().filePath(QStringLiteral("sink.wav")), &error);
        QVERIFY2(recording, qPrintable(error));
        QCOMPARE(recording->soundStart().has_value(), !kept.isEmpty());

        QVERIFY(program().isRunning());
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), saved);
    }

private:
    static bool run(const QStringList& command)
    {
        QProcess process;
        process.start(command.front(), command.sliced(1));
        return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    QString m_work;
    QString m_mounted;  // a file system of the test's own, unmounted after it
};

QTEST_GUILESS_MAIN(TestBadEnvironment)
#include "e2e_badenvironment.moc"

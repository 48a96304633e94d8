// The real program where its surroundings let it down: a working directory it cannot write, a
// settings file that is a directory, a program directory without some or all of its sounds.
// Each time it goes on, says so where the user needs to know, and loses nothing.
#include "E2E.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include <memory>

using namespace gbx::e2e;

namespace {

const QString MainTitle = QStringLiteral("Grudgebox Jr.");
const QByteArray Settings = "1500\r\n3000\r\n0\r\n1\r\n";
constexpr int ButtonPitch = 44;  // pixels from one button's left edge to the next
constexpr int ButtonSize = 41;
constexpr int ClientHeight = 42;  // of the row of buttons, below the menu bar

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
        m_dir = std::make_unique<QTemporaryDir>();
        m_work = m_dir->filePath(QStringLiteral("work"));
        QVERIFY(QDir().mkpath(m_work));
        m_environment = m_services.environment(m_dir->filePath(QStringLiteral("home")));
        m_desktop = std::make_unique<Desktop>(m_environment);
        m_program = std::make_unique<ProgramUnderTest>(m_environment);
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("windows: %s\nstderr: %s", qPrintable(m_desktop->describeWindows()),
                     qPrintable(m_program->standardError()));
        m_program.reset();
        QFile::setPermissions(m_work, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void readOnlyWorkingDirectoryReadsAndTellsTheSaveFailed()
    {
        writeSettings(Settings);
        QVERIFY(QFile::setPermissions(m_work, QFile::ReadOwner | QFile::ExeOwner));
        QStringList arguments;
        if (geteuid() == 0) {
            // Root writes anywhere; without these two capabilities it obeys the mode bits.
            m_program->setProgram(QStringLiteral("setpriv"));
            arguments = QStringList{"--bounding-set=-dac_override,-dac_read_search", "--",
                                    qEnvironmentVariable("GBX_PROGRAM")};
        }
        const WindowId main = startAndWaitForMain(arguments);
        QCOMPARE(m_desktop->frameGeometry(main)->topLeft(), QPoint(200, 100));  // it was read

        exitThroughTheMessage(main);
        QCOMPARE(settings(), Settings);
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
        const QString programDir = m_dir->filePath(QStringLiteral("program"));
        QVERIFY(QDir().mkpath(programDir));
        const QString program = QDir(programDir).filePath(QStringLiteral("grudgebox"));
        QVERIFY(QFile::copy(qEnvironmentVariable("GBX_PROGRAM"), program));
        for (const int number : kept) {
            const QString name = QStringLiteral("gbx%1.010").arg(number);
            QVERIFY(QFile::copy(QDir(built).filePath(name), QDir(programDir).filePath(name)));
        }
        writeSettings(saved);
        m_program->setProgram(program);
        const WindowId main = startAndWaitForMain();

        SinkRecorder recorder(m_environment);
        QVERIFY2(recorder.start(m_dir->filePath(QStringLiteral("sink.wav"))),
                 qPrintable(recorder.errorString()));
        for (int button = 9; button >= 0; --button)  // Dynamite last, so nothing cuts it off
            QVERIFY(m_desktop->clickAt(buttonCentre(main, button)));
        QTest::qWait(1500);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));
        QString error;
        const auto recording = Recording::load(m_dir->filePath(QStringLiteral("sink.wav")), &error);
        QVERIFY2(recording, qPrintable(error));
        QCOMPARE(recording->soundStart().has_value(), !kept.isEmpty());

        QVERIFY(m_program->isRunning());
        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
        QCOMPARE(settings(), saved);
    }

private:
    void writeSettings(const QByteArray& bytes)
    {
        QFile file(QDir(m_work).filePath(QStringLiteral("GBX.stg")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray settings() const
    {
        QFile file(QDir(m_work).filePath(QStringLiteral("GBX.stg")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    WindowId startAndWaitForMain(const QStringList& arguments = {})
    {
        if (!m_program->start(arguments, m_work))
            qFatal("%s", qPrintable(m_program->errorString()));
        const auto window = m_program->waitForWindow(MainTitle);
        if (!window)
            qFatal("%s", qPrintable(m_program->errorString()));
        return *window;
    }

    // Exit fails to save: the message box (captioned like the main window) comes, and once
    // the user closes it the program ends normally.
    void exitThroughTheMessage(WindowId main)
    {
        QVERIFY(m_desktop->key(main, "alt+x"));
        QTRY_VERIFY_WITH_TIMEOUT(
            m_desktop->windowsTitled(MainTitle, m_program->processId())->size() == 2, 10000);
        QVERIFY(m_program->isRunning());
        QVERIFY(m_desktop->key("Return"));
        QCOMPARE(m_program->waitForExit(), 0);
    }

    QPoint buttonCentre(WindowId main, int index)
    {
        const QRect client = m_desktop->geometry(main).value_or(QRect());
        return {client.left() + ButtonPitch * index + ButtonSize / 2,
                client.bottom() + 1 - ClientHeight + ButtonSize / 2};
    }

    Services m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_work;
    QProcessEnvironment m_environment;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<ProgramUnderTest> m_program;
};

QTEST_GUILESS_MAIN(TestBadEnvironment)
#include "e2e_badenvironment.moc"

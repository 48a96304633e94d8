// One program per settings file, on the desktops whose window manager decides who gets the
// focus: a second start with the same GBX.stg brings the running window forward and ends,
// passing on the launcher's startup notification so that GNOME's focus-stealing prevention
// lets the window come forward; a start in another folder runs beside it; a killed copy
// blocks nothing. CTest runs this once per desktop (GBX_DESKTOP names it).
#include "E2ETestBase.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace gbx::e2e;

namespace {

QByteArray settingsBytes(QPoint frame)
{
    return QByteArray::number(frame.y() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(frame.x() * TwipsPerPixel) + "\r\n0\r\n0\r\n";
}

enum class Launch { AtItsTime, AtTimeZero, FromAShell };

bool onOpenbox()
{
    return desktopName() == u"x11";
}

}  // namespace

class TestOneProgram : public E2ETestBase {
    Q_OBJECT

public:
    TestOneProgram() : E2ETestBase({Service::X11}) {}

private slots:
    void initTestCase()
    {
        GBX_E2E_BASE(initTestCase);
        qInfo("desktop: %s", qPrintable(desktopName()));
    }

    // How the second start is made: in which folder, and with what time of the user's launch
    // its startup notification comes: the launch's own, "_TIME0" as gtk-launch gives when it
    // knows no time, or none from a shell, which passes none on.
    void aSecondStartBringsTheRunningWindowForward_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("launch");
        QTest::newRow("from the menu") << "work" << int(Launch::AtItsTime);
        QTest::newRow("through a linked folder") << "link" << int(Launch::AtItsTime);
        QTest::newRow("from a launcher that knows no time") << "work" << int(Launch::AtTimeZero);
        QTest::newRow("from a shell") << "work" << int(Launch::FromAShell);
    }
    void aSecondStartBringsTheRunningWindowForward()
    {
        QFETCH(QString, folder);
        QFETCH(int, launch);
        if (Launch(launch) == Launch::AtTimeZero && onOpenbox())
            QSKIP("openbox gives the focus to every activation request, whatever its time");
        QVERIFY(QFile::link(session().workingDirectory(), session().filePath("link")));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto other = startBeside();
        QVERIFY2(other, qPrintable(errorString()));
        QCOMPARE(display().countWindowsTitled(MainTitle), 2);
        const auto clicked = turnTo(*other);
        QVERIFY2(clicked, qPrintable(errorString()));

        std::optional<quint32> launchTime;
        if (Launch(launch) == Launch::AtItsTime)
            launchTime = *clicked + 1;
        else if (Launch(launch) == Launch::AtTimeZero)
            launchTime = 0;
        ProgramUnderTest second(launchEnvironment(launchTime));
        QVERIFY2(second.start({}, session().filePath(folder)), qPrintable(second.errorString()));
        QCOMPARE(second.waitForExit(), 0);
        QVERIFY2(display().waitUntilActive(*main, 10s), qPrintable(display().errorString()));
        QCOMPARE(display().countWindowsTitled(MainTitle), 2);
        QCOMPARE(display().countWindowsTitled(MainTitle, program().processId()), 1);
        QCOMPARE(settings(), QByteArray("<missing>"));  // the second start wrote nothing

        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), settingsBytes(frame->topLeft()));
        QVERIFY2(display().key(*other, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(m_beside->waitForExit(), 0);
    }

    // The control for the launch time: a launch the user made before turning to another window
    // must not take the focus from it.
    void aLaunchOlderThanTheUsersLastClickLeavesTheFocus()
    {
        if (onOpenbox())
            QSKIP("openbox gives the focus to every activation request, whatever its time");
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto other = startBeside();
        QVERIFY2(other, qPrintable(errorString()));
        const auto clicked = turnTo(*other);
        QVERIFY2(clicked, qPrintable(errorString()));

        ProgramUnderTest second(launchEnvironment(*clicked - 1));
        QVERIFY2(second.start({}, session().workingDirectory()), qPrintable(second.errorString()));
        QCOMPARE(second.waitForExit(), 0);
        QTest::qWait(2000);
        QCOMPARE(display().activeWindow(), other);
        QCOMPARE(display().countWindowsTitled(MainTitle), 2);
    }

    // A copy killed outright leaves its lock and socket files behind; the next start comes up
    // all the same and answers later starts on the same socket.
    void aKilledCopyBlocksNoStart()
    {
        const auto first = startAndWaitForMain();
        QVERIFY2(first, qPrintable(errorString()));
        const QString runtime = session().environment().value("XDG_RUNTIME_DIR");
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(runtime).entryList({"grudgebox-*"}, QDir::System).isEmpty(),
                                 10000);  // listening
        QCOMPARE(::kill(pid_t(program().processId()), SIGKILL), 0);
        QCOMPARE(program().waitForExit(), std::optional<int>());  // killed
        const QStringList left = QDir(runtime).entryList({"grudgebox-*"}, QDir::System);
        QCOMPARE(left.size(), 1);

        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(display().waitUntilActive(*main), qPrintable(display().errorString()));
        ProgramUnderTest second(launchEnvironment(std::nullopt));
        QVERIFY2(second.start({}, session().workingDirectory()), qPrintable(second.errorString()));
        QCOMPARE(second.waitForExit(), 0);
        QCOMPARE(display().countWindowsTitled(MainTitle), 1);
        QCOMPARE(display().activeWindow(), main);
    }

    void cleanup()
    {
        m_beside.reset();
        E2ETestBase::cleanup();
    }

private:
    // The program again, in a folder of its own: another settings file, so another program.
    [[nodiscard]] std::optional<WindowId> startBeside()
    {
        const QString folder = session().filePath("other");
        QDir().mkpath(folder);
        m_beside = std::make_unique<ProgramUnderTest>(session().environment());
        std::optional<WindowId> window;
        if (m_beside->start({}, folder))
            window = m_beside->waitForWindow(MainTitle);
        if (!window)
            setErrorString(QStringLiteral("the start in another folder: ") +
                           m_beside->errorString());
        return window;
    }

    // The user clicks into `window`; the X server's time of the click, as the window manager
    // learnt it (_NET_WM_USER_TIME).
    [[nodiscard]] std::optional<quint32> turnTo(WindowId window)
    {
        if (!clickButton(window, 5))
            return std::nullopt;
        if (!display().waitUntilActive(window)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        // Where the window manager supports it; else on the window itself.
        const WindowId holder = xprop(window, "_NET_WM_USER_TIME_WINDOW").value_or(window);
        std::optional<quint32> time;
        const QDeadlineTimer deadline(5000);
        while (!time && !deadline.hasExpired()) {
            time = xprop(holder, "_NET_WM_USER_TIME");
            QTest::qWait(50);
        }
        if (!time)
            setErrorString(
                QStringLiteral("no _NET_WM_USER_TIME on %1 after the click").arg(window));
        // The window manager handles the click and the focus change before a launch can
        // follow; on a loaded machine that takes it a while.
        QTest::qWait(1000);
        return time;
    }

    // The last number of a property as xprop prints it, whatever its type.
    std::optional<quint32> xprop(WindowId window, const char* name)
    {
        QProcess process;
        process.setProcessEnvironment(session().environment());
        process.start("xprop", {"-id", QString::number(window), name});
        if (!process.waitForFinished(5000))
            return std::nullopt;
        const auto match = QRegularExpression(QStringLiteral(R"(= (\d+)$|# (0x[0-9a-f]+)$)"))
                               .match(QString::fromUtf8(process.readAllStandardOutput()).trimmed());
        if (!match.hasMatch())
            return std::nullopt;
        bool ok = false;
        const quint32 value = match.captured(1).isEmpty() ? match.captured(2).toUInt(&ok, 16)
                                                          : match.captured(1).toUInt(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    // As a launcher starts the program: with a startup notification id whose "_TIME" says when
    // the user launched, or, like a shell, with none.
    QProcessEnvironment launchEnvironment(std::optional<quint32> launchTime)
    {
        QProcessEnvironment environment = session().environment();
        if (launchTime)
            environment.insert("DESKTOP_STARTUP_ID",
                               QStringLiteral("gbx-test/grudgebox/%1-0-test_TIME%2")
                                   .arg(QCoreApplication::applicationPid())
                                   .arg(*launchTime));
        return environment;
    }

    std::unique_ptr<ProgramUnderTest> m_beside;
};

QTEST_MAIN(TestOneProgram)
#include "e2e_oneprogram.moc"

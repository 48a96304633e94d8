// The real program on a real X display with a window manager, driven with the keyboard
// and the frame as a person would, checked through GBX.stg's bytes and window positions.
#include "Session.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

QByteArray SettingsBytes(QPoint frame, int contrib, bool worry)
{
    return QByteArray::number(frame.y() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(frame.x() * TwipsPerPixel) + "\r\n" + QByteArray::number(contrib) +
           "\r\n" + (worry ? "1" : "0") + "\r\n";
}

}  // namespace

class TestMainWindowEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.load({Service::X11}), qPrintable(m_services.errorString()));
    }

    void init() { m_session = std::make_unique<Session>(m_services); }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(m_session->describe()));
        m_session.reset();
    }

    void opensWhereItWasSavedAndExitSavesWhereItStands()
    {
        writeSettings("1500\r\n3000\r\n0\r\n1\r\n");
        const WindowId main = startAndWaitForMain();
        QCOMPARE(frameOf(main).topLeft(), QPoint(200, 100));

        QVERIFY(desktop().key(main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, true));
    }

    void exitEndsEveryWindowAndDropsAnUnappliedTick()
    {
        writeSettings("1500\r\n3000\r\n1\r\n0\r\n");
        const WindowId main = startAndWaitForMain();
        const WindowId config = openConfigure(main);
        QVERIFY(desktop().key(config, "Tab space"));  // ticks the box, not applied yet

        QVERIFY(desktop().key(main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 1, false));
    }

    void closingThroughTheFrameSavesNothing()
    {
        writeSettings("1500\r\n3000\r\n0\r\n1\r\n");
        const WindowId main = startAndWaitForMain();
        QVERIFY(desktop().activate(main));
        QVERIFY(desktop().key(main, "alt+F4"));  // the window manager's close
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n1\r\n"));
    }

    void configureAppliesSavesAndKeepsAnUnappliedTickWhenShownAgain()
    {
        writeSettings("1500\r\n3000\r\n0\r\n0\r\n");
        const WindowId main = startAndWaitForMain();
        const WindowId config = openConfigure(main);
        const QRect dialog = frameOf(config);
        // Centred on the 1280 x 1024 screen, give or take the window manager's frame.
        QVERIFY2(qAbs(dialog.center().x() - 640) <= 4 && qAbs(dialog.center().y() - 512) <= 24,
                 qPrintable(QStringLiteral("dialog at %1,%2").arg(dialog.x()).arg(dialog.y())));

        QVERIFY(desktop().key(config, "Tab space"));
        QCOMPARE(openConfigure(main), config);  // the same dialog, brought to the front
        QCOMPARE(desktop().windowsTitled(ConfigTitle, program().processId())->size(), 1);

        QVERIFY(desktop().key(config, "alt+x"));
        QTRY_VERIFY_WITH_TIMEOUT(desktop().windowsTitled(ConfigTitle)->isEmpty(), 5000);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, true));
        QVERIFY(program().isRunning());

        QVERIFY(desktop().key(main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
    }

    void configureOutlivesTheMainWindowAndSavesWhereItStood()
    {
        writeSettings("1500\r\n3000\r\n0\r\n0\r\n");
        const WindowId main = startAndWaitForMain();
        const WindowId config = openConfigure(main);
        QVERIFY(desktop().activate(main));
        QVERIFY(desktop().key(main, "alt+F4"));
        QTRY_VERIFY_WITH_TIMEOUT(desktop().windowsTitled(MainTitle)->isEmpty(), 5000);
        QVERIFY(program().isRunning());

        QVERIFY(desktop().activate(config));
        QVERIFY(desktop().key(config, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);  // its last window closed
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, false));
    }

    void aSaveThatFailsIsToldAndExitStillEnds()
    {
        writeSettings("1500\r\n3000\r\n0\r\n0\r\n");
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup);
        const WindowId main = startAndWaitForMain();
        QVERIFY2(m_session->exitThroughFailedSave(main), qPrintable(m_session->errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n0\r\n"));
    }

    void tabWalksTheButtonsAndAltKeysReachTheMenu()
    {
        const WindowId main = startAndWaitForMain();
        // Ten Tabs come back to the first button; Alt+C still reaches the menu bar.
        QVERIFY(desktop().key(main, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab alt+c"));
        QVERIFY(waitUntilActive(program().waitForWindow(ConfigTitle).value_or(0)));
        QVERIFY(desktop().key(main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        // No file before: the first save writes a complete one.
        QCOMPARE(settings().count("\r\n"), 4);
    }

private:
    QString settingsPath() const { return m_session->settingsPath(); }
    void writeSettings(const QByteArray& bytes) { QVERIFY(m_session->writeSettings(bytes)); }
    QByteArray settings() const { return m_session->settings(); }

    WindowId startAndWaitForMain()
    {
        const auto window = m_session->startMain();
        if (!window)
            qFatal("%s", qPrintable(m_session->errorString()));
        return *window;
    }

    WindowId openConfigure(WindowId main)
    {
        desktop().activate(main);
        desktop().key(main, "alt+c");
        const WindowId window = program().waitForWindow(ConfigTitle).value_or(0);
        return waitUntilActive(window) ? window : 0;
    }

    // A new window takes the focus a little after it appears; keys meant for another
    // window must wait for that, or the focus moves under them.
    bool waitUntilActive(WindowId window)
    {
        const QDeadlineTimer deadline(5000);
        while (window != 0 && !deadline.hasExpired()) {
            if (desktop().activeWindow() == window)
                return true;
            QTest::qWait(20);
        }
        return false;
    }

    QRect frameOf(WindowId window) { return desktop().frameGeometry(window).value_or(QRect()); }

    XDisplay& desktop() { return m_session->display(); }
    ProgramUnderTest& program() { return m_session->program(); }

    Services m_services;
    std::unique_ptr<Session> m_session;
};

QTEST_GUILESS_MAIN(TestMainWindowEndToEnd)
#include "e2e_mainwindow.moc"

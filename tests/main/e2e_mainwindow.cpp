// The real program on a real X display with a window manager, driven with the keyboard
// and the frame as a person would, checked through GBX.stg's bytes and window positions.
#include "E2E.h"

#include <QFile>
#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

const QString MainTitle = QStringLiteral("Grudgebox Jr.");
const QString ConfigTitle = QStringLiteral("Grudgebox Jr. Configuration");
constexpr int TwipsPerPixel = 15;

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

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_desktop = std::make_unique<Desktop>(m_services.environment(m_dir->filePath("home")));
        m_program =
            std::make_unique<ProgramUnderTest>(m_services.environment(m_dir->filePath("home")));
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("windows: %s\nstderr: %s", qPrintable(m_desktop->describeWindows()),
                     qPrintable(m_program->standardError()));
        m_program.reset();
    }

    void opensWhereItWasSavedAndExitSavesWhereItStands()
    {
        writeSettings("1500\r\n3000\r\n0\r\n1\r\n");
        const WindowId main = startAndWaitForMain();
        QCOMPARE(frameOf(main).topLeft(), QPoint(200, 100));

        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, true));
    }

    void exitEndsEveryWindowAndDropsAnUnappliedTick()
    {
        writeSettings("1500\r\n3000\r\n1\r\n0\r\n");
        const WindowId main = startAndWaitForMain();
        const WindowId config = openConfigure(main);
        QVERIFY(m_desktop->key(config, "Tab space"));  // ticks the box, not applied yet

        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 1, false));
    }

    void closingThroughTheFrameSavesNothing()
    {
        writeSettings("1500\r\n3000\r\n0\r\n1\r\n");
        const WindowId main = startAndWaitForMain();
        QVERIFY(m_desktop->activate(main));
        QVERIFY(m_desktop->key(main, "alt+F4"));  // the window manager's close
        QCOMPARE(m_program->waitForExit(), 0);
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

        QVERIFY(m_desktop->key(config, "Tab space"));
        QCOMPARE(openConfigure(main), config);  // the same dialog, brought to the front
        QCOMPARE(m_desktop->windowsTitled(ConfigTitle, m_program->processId())->size(), 1);

        QVERIFY(m_desktop->key(config, "alt+x"));
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->windowsTitled(ConfigTitle)->isEmpty(), 5000);
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, true));
        QVERIFY(m_program->isRunning());

        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
    }

    void configureOutlivesTheMainWindowAndSavesWhereItStood()
    {
        writeSettings("1500\r\n3000\r\n0\r\n0\r\n");
        const WindowId main = startAndWaitForMain();
        const WindowId config = openConfigure(main);
        QVERIFY(m_desktop->activate(main));
        QVERIFY(m_desktop->key(main, "alt+F4"));
        QTRY_VERIFY_WITH_TIMEOUT(m_desktop->windowsTitled(MainTitle)->isEmpty(), 5000);
        QVERIFY(m_program->isRunning());

        QVERIFY(m_desktop->activate(config));
        QVERIFY(m_desktop->key(config, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);  // its last window closed
        QCOMPARE(settings(), SettingsBytes({200, 100}, 0, false));
    }

    void aSaveThatFailsIsToldAndExitStillEnds()
    {
        writeSettings("1500\r\n3000\r\n0\r\n0\r\n");
        QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::ReadGroup);
        const WindowId main = startAndWaitForMain();
        QVERIFY(m_desktop->key(main, "alt+x"));

        // The message box carries the program's title too: a second such window.
        QTRY_VERIFY_WITH_TIMEOUT(
            m_desktop->windowsTitled(MainTitle, m_program->processId())->size() == 2, 10000);
        QVERIFY(m_program->isRunning());
        QVERIFY(m_desktop->key("Return"));
        QCOMPARE(m_program->waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n0\r\n"));
    }

    void tabWalksTheButtonsAndAltKeysReachTheMenu()
    {
        const WindowId main = startAndWaitForMain();
        // Ten Tabs come back to the first button; Alt+C still reaches the menu bar.
        QVERIFY(m_desktop->key(main, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab alt+c"));
        QVERIFY(m_program->waitForWindow(ConfigTitle).has_value());
        QVERIFY(m_desktop->key(main, "alt+x"));
        QCOMPARE(m_program->waitForExit(), 0);
        // No file before: the first save writes a complete one.
        QCOMPARE(settings().count("\r\n"), 4);
    }

private:
    QString settingsPath() const { return m_dir->filePath("GBX.stg"); }

    void writeSettings(const QByteArray& bytes)
    {
        QFile file(settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray settings() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    WindowId startAndWaitForMain()
    {
        if (!m_program->start({}, m_dir->path()))
            qFatal("%s", qPrintable(m_program->errorString()));
        const auto window = m_program->waitForWindow(MainTitle);
        if (!window)
            qFatal("%s", qPrintable(m_program->errorString()));
        return *window;
    }

    WindowId openConfigure(WindowId main)
    {
        m_desktop->activate(main);
        m_desktop->key(main, "alt+c");
        const auto window = m_program->waitForWindow(ConfigTitle);
        return window.value_or(0);
    }

    QRect frameOf(WindowId window) { return m_desktop->frameGeometry(window).value_or(QRect()); }

    Services m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<ProgramUnderTest> m_program;
};

QTEST_GUILESS_MAIN(TestMainWindowEndToEnd)
#include "e2e_mainwindow.moc"

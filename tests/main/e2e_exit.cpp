// Exit ends the real program at once, whatever the sound server (PulseAudio, or PipeWire with
// its PulseAudio server) does: idle, just played, or stopped (SIGSTOP) while the device is open
// or being opened.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>

using namespace gbx::e2e;

namespace {

// Generous: the point is that nothing waits on the sound server, which takes
// libpulse's 30 s time-out or, with the device open, forever.
constexpr auto ExitBound = 3s;

constexpr int Dynamite = 0;

enum class Server { Running, StoppedBeforeTheClick, StoppedWhilePlaying, StoppedAfterTheSound };

}  // namespace

Q_DECLARE_METATYPE(Server)

class TestExitEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestExitEndToEnd() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void exitEndsTheProcessAtOnce_data()
    {
        QTest::addColumn<Server>("server");
        QTest::addColumn<bool>("click");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("saved");
        QTest::newRow("idle") << Server::Running << false << "alt+x" << true;
        QTest::newRow("right after a sound") << Server::Running << true << "alt+x" << true;
        QTest::newRow("server stopped, then a click")
            << Server::StoppedBeforeTheClick << true << "alt+x" << true;
        QTest::newRow("server stopped while a sound plays")
            << Server::StoppedWhilePlaying << true << "alt+x" << true;
        QTest::newRow("server stopped after the sound, device open")
            << Server::StoppedAfterTheSound << true << "alt+x" << true;
        // The frame's close ends the program too, as the last window, and saves nothing.
        QTest::newRow("closed by its frame, server stopped while a sound plays")
            << Server::StoppedWhilePlaying << true << "alt+F4" << false;
    }
    void exitEndsTheProcessAtOnce()
    {
        QFETCH(Server, server);
        QFETCH(bool, click);
        QFETCH(QString, keys);
        QFETCH(bool, saved);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QTest::qWait(1000);  // the sounds are ready
        SoundServer soundServer(session().environment());
        const auto resume = qScopeGuard([&soundServer] { (void)soundServer.thaw(); });

        if (server == Server::StoppedBeforeTheClick)
            QVERIFY2(soundServer.freeze(), qPrintable(soundServer.errorString()));
        if (click) {
            const auto button = session().buttonCentre(*main, Dynamite);
            QVERIFY2(button, qPrintable(session().errorString()));
            QVERIFY2(display().clickAt(*button), qPrintable(display().errorString()));
        }
        if (server == Server::StoppedWhilePlaying) {
            QTest::qWait(300);
            QVERIFY2(soundServer.freeze(), qPrintable(soundServer.errorString()));
        } else if (server == Server::StoppedAfterTheSound) {
            QTest::qWait(2500);  // past the end of the sound, inside the device's linger
            QVERIFY2(soundServer.freeze(), qPrintable(soundServer.errorString()));
        }
        QTest::qWait(300);

        QElapsedTimer timer;
        timer.start();
        // Through the window manager, which takes Alt+F4 for itself.
        QVERIFY2(display().activate(*main) && display().key(keys),
                 qPrintable(display().errorString()));
        const std::optional<int> code = program().waitForExit(ExitBound);
        QVERIFY2(
            code == 0,
            qPrintable(
                QStringLiteral("after %1 ms: %2").arg(timer.elapsed()).arg(session().describe())));
        QCOMPARE(settings() != "<missing>", saved);
    }
};

QTEST_GUILESS_MAIN(TestExitEndToEnd)
#include "e2e_exit.moc"

// The real program on a real X display with a window manager, driven with the keyboard
// and the frame as a person would, checked through GBX.stg's bytes and window positions.
#include "E2ETestBase.h"

#include <QFile>
#include <QTest>

using namespace gbx::e2e;

namespace {

// Builds the exact four CRLF-ended lines the program is expected to write: frame top, frame left,
// contrib, then worry as 1 or 0. The vertical position comes first, the reverse of QPoint's order.
// At 15 twips to the pixel, frame (200, 100) with contrib 0 and worry true gives 1500, 3000, 0, 1.
QByteArray settingsBytes(QPoint frame, int contrib, bool worry)
{
    return QByteArray::number(frame.y() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(frame.x() * TwipsPerPixel) + "\r\n" + QByteArray::number(contrib) +
           "\r\n" + (worry ? "1" : "0") + "\r\n";
}

}  // namespace

// A test that needs given settings writes them before the start, since the program takes its
// position from the file as it comes up. Alt+X means different things by window: on the main
// window it ends the program, on the Configure dialog it applies, saves and closes only that
// dialog.
class TestMainWindowEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestMainWindowEndToEnd() : E2ETestBase({Service::X11}) {}

private slots:
    void opensWhereItWasSavedAndExitSavesWhereItStands()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n1\r\n"), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        // The file holds top before left: 3000 / 15 = 200 across and 1500 / 15 = 100 down.
        QCOMPARE(frame->topLeft(), QPoint(200, 100));

        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        // The file is read only after the process has ended, so the save on exit can no longer be
        // under way.
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), settingsBytes({200, 100}, 0, true));
    }

    void exitEndsEveryWindowAndDropsAnUnappliedTick()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n1\r\n0\r\n"), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto config = openConfigure(*main);
        QVERIFY2(config, qPrintable(errorString()));
        // ticks the box, not applied yet
        QVERIFY2(display().key(*config, "Tab space"), qPrintable(display().errorString()));

        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        // Contrib keeps the 1 it started with. A last value of 1 would mean that the pending tick
        // had leaked into the save.
        QCOMPARE(settings(), settingsBytes({200, 100}, 1, false));
    }

    void closingThroughTheFrameSavesNothing()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n1\r\n"), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        // The window manager closes whichever window has the focus, so the main window must have
        // it before Alt+F4.
        QVERIFY2(display().activate(*main), qPrintable(display().errorString()));
        // the window manager's close
        QVERIFY2(display().key(*main, "alt+F4"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n1\r\n"));
    }

    void configureAppliesSavesAndKeepsAnUnappliedTickWhenShownAgain()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n0\r\n"), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto config = openConfigure(*main);
        QVERIFY2(config, qPrintable(errorString()));
        const auto dialog = display().frameGeometry(*config);
        QVERIFY2(dialog, qPrintable(display().errorString()));
        QVERIFY2(isCentredOnScreen(*dialog), qPrintable(describeFrame(*dialog)));

        QVERIFY2(display().key(*config, "Tab space"), qPrintable(display().errorString()));
        // Equal ids mean that no second dialog was made. A failed reopening returns nullopt and
        // fails here too, as config is known to hold a value.
        QCOMPARE(openConfigure(*main), config);  // the same dialog, brought to the front
        QCOMPARE(display().countWindowsTitled(ConfigTitle, program().processId()), 1);

        QVERIFY2(display().key(*config, "alt+x"), qPrintable(display().errorString()));
        // The dialog goes away asynchronously, so its count is polled. The settings below are read
        // once, without a retry, and so must be on disk by the time it is gone.
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(ConfigTitle), 0, 5000);
        // The last value goes from 0 to 1, which shows that the tick made before the dialog was
        // shown again was still there to apply.
        QCOMPARE(settings(), settingsBytes({200, 100}, 0, true));
        QVERIFY(program().isRunning());

        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    void configureOutlivesTheMainWindowAndSavesWhereItStood()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n0\r\n"), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto config = openConfigure(*main);
        QVERIFY2(config, qPrintable(errorString()));
        // Configure has the focus after opening; without this switch Alt+F4 would close the dialog
        // instead.
        QVERIFY2(display().activate(*main), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+F4"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(MainTitle), 0, 5000);
        QVERIFY(program().isRunning());

        QVERIFY2(display().activate(*config), qPrintable(display().errorString()));
        QVERIFY2(display().key(*config, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);  // its last window closed
        // The main window is gone by now, yet its last position must still reach the file. The box
        // was never ticked, so worry stays 0.
        QCOMPARE(settings(), settingsBytes({200, 100}, 0, false));
    }

    void aSaveThatFailsIsToldAndExitStillEnds()
    {
        QVERIFY2(writeSettings("1500\r\n3000\r\n0\r\n0\r\n"), qPrintable(errorString()));
        // Set after the file is written and before the program starts, so the program can load the
        // settings but its save is refused.
        QVERIFY(
            QFile::setPermissions(session().settingsPath(), QFile::ReadOwner | QFile::ReadGroup));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(session().exitThroughFailedSave(*main), qPrintable(session().errorString()));
        // A failed save must not turn into a failure code.
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), QByteArray("1500\r\n3000\r\n0\r\n0\r\n"));
    }

    void tabWalksTheButtonsAndAltKeysReachTheMenu()
    {
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        // Ten Tabs come back to the first button; Alt+C still reaches the menu bar.
        QVERIFY2(display().key(*main, "Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab alt+c"),
                 qPrintable(display().errorString()));
        // Alt+C went out with the Tabs above, so the dialog is awaited directly; openConfigure
        // would send the key again.
        const auto config = program().waitForWindow(ConfigTitle);
        QVERIFY2(config, qPrintable(program().errorString()));
        QVERIFY2(display().waitUntilActive(*config), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        // No file before: the first save writes a complete one.
        QCOMPARE(settings().count("\r\n"), 4);
    }

private:
    // Alt+C on the main window; the Configure dialog once it has the focus.
    [[nodiscard]] std::optional<WindowId> openConfigure(WindowId main)
    {
        // Callers print this fixture's own errorString(), so the display's message is copied there
        // before giving up.
        if (!display().activate(main)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        return openByKeys(main, QStringLiteral("alt+c"), ConfigTitle);
    }
};

// The test process needs no GUI application object, because the windows belong to the separate
// program it starts.
QTEST_GUILESS_MAIN(TestMainWindowEndToEnd)
#include "e2e_mainwindow.moc"

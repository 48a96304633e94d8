// What depends on the window manager, on each desktop the program meets: openbox, GNOME's
// mutter and KDE's kwin on X11, and mutter and kwin on Wayland, where the program is an
// XWayland client. CTest runs this once per desktop (GBX_DESKTOP names it).
#include "E2ETestBase.h"
#include "Sound.h"

#include <QTest>

using namespace gbx::e2e;

namespace {

QByteArray settingsBytes(QPoint frame)
{
    return QByteArray::number(frame.y() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(frame.x() * TwipsPerPixel) + "\r\n0\r\n0\r\n";
}

// _MOTIF_WM_HINTS: flags, functions, decorations, ...
enum MotifFlag : uint { MotifFunctions = 1, MotifDecorations = 2 };
enum MotifFunction : uint { FunctionAll = 1, FunctionMinimize = 8, FunctionMaximize = 16 };
enum MotifDecoration : uint { DecorationAll = 1, DecorationMinimize = 32, DecorationMaximize = 64 };

const QString MinimizeAction = QStringLiteral("_NET_WM_ACTION_MINIMIZE");
const QString CloseAction = QStringLiteral("_NET_WM_ACTION_CLOSE");

bool onOpenbox()
{
    return desktopName() == u"x11";
}

// The windows opened from the main window or from the About box, each with the keys that open
// it on its opener and close it on itself.
void addWindows(bool withMain)
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fromAbout");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("close");
    if (withMain)
        QTest::newRow("main window") << MainTitle << false << QString() << QString();
    QTest::newRow("About") << AboutTitle << false << "alt+a"
                           << "alt+o";
    QTest::newRow("Configure") << ConfigTitle << false << "alt+c"
                               << "alt+x";
    // From OK, where the box opens with the focus: System Info, Contribution Form, License.
    QTest::newRow("License") << LicenseTitle << true << "Tab Tab Tab space"
                             << "alt+o";
    QTest::newRow("contribution form") << FormTitle << true << "alt+c"
                                       << "alt+c";
}

}  // namespace

class TestDesktopEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestDesktopEndToEnd() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void initTestCase()
    {
        GBX_E2E_BASE(initTestCase);
        qInfo("desktop: %s", qPrintable(desktopName()));
    }

    void opensWhereSavedAndExitSavesWhereMoved()
    {
        QVERIFY2(writeSettings(settingsBytes({200, 100})), qPrintable(errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(200, 100));

        QVERIFY2(display().moveFrame(*main, {450, 320}), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(settings(), settingsBytes({450, 320}));
    }

    void aboutAndConfigureCentreTheirFrames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("keys");
        QTest::newRow("About") << AboutTitle << "alt+a";
        QTest::newRow("Configure") << ConfigTitle << "alt+c";
    }
    void aboutAndConfigureCentreTheirFrames()
    {
        QFETCH(QString, title);
        QFETCH(QString, keys);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(display().key(*main, keys), qPrintable(display().errorString()));
        const auto window = program().waitForWindow(title);
        QVERIFY2(window, qPrintable(program().errorString()));
        // Where it ends up counts, not where it first appears.
        QTRY_VERIFY2_WITH_TIMEOUT(frameIsCentred(*window), qPrintable(errorString()), 3000);
    }

    void focusReturnsToTheOpener_data() { addWindows(false); }
    void focusReturnsToTheOpener()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        QFETCH(QString, close);
        const auto opener = openOpener(fromAbout);
        QVERIFY2(opener, qPrintable(errorString()));
        const auto window = openByKeys(*opener, keys, title);
        QVERIFY2(window, qPrintable(errorString()));
        QVERIFY2(display().key(*window, close), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(title, program().processId()), 0,
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(display().activeWindow(), opener, 5000);
        QTest::qWait(300);  // and it stays there
        QCOMPARE(display().activeWindow(), opener);
    }

    void aClickIsHeard()
    {
        QVERIFY2(display().mouseMove({1200, 950}), qPrintable(display().errorString()));
        SinkRecorder recorder(session().environment());
        const QString recording = session().filePath(QStringLiteral("sink.wav"));
        QVERIFY2(recorder.start(recording), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto dynamite = session().buttonCentre(*main, 0);
        QVERIFY2(dynamite, qPrintable(session().errorString()));
        QVERIFY2(display().clickAt(*dynamite), qPrintable(display().errorString()));
        QTest::qWait(1000);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        QString error;
        const auto heard = Recording::load(recording, &error);
        QVERIFY2(heard, qPrintable(error));
        QVERIFY2(heard->soundStart(), "nothing reached the sink");
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
    }

    // A modal message (System Info's, over About) closes, and the very next click on the main
    // window is heard: the window manager hands the focus back to About meanwhile, and the main
    // window must take the click all the same.
    void theFirstClickAfterAMessageIsHeard()
    {
        QVERIFY2(writeSettings(settingsBytes({40, 40})), qPrintable(errorString()));
        QVERIFY2(display().mouseMove({1200, 950}), qPrintable(display().errorString()));
        SinkRecorder recorder(session().environment());
        const QString recording = session().filePath(QStringLiteral("sink.wav"));
        QVERIFY2(recorder.start(recording), qPrintable(recorder.errorString()));
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        const auto dynamite = session().buttonCentre(*main, 0);
        QVERIFY2(dynamite, qPrintable(session().errorString()));
        QVERIFY2(display().waitUntilActive(*main), qPrintable(display().errorString()));
        const auto about = openByKeys(*main, QStringLiteral("alt+a"), AboutTitle);
        QVERIFY2(about, qPrintable(errorString()));
        // From OK, where About opens with the focus, to System Info. The message bears the main
        // window's title.
        QVERIFY2(display().key(*about, "Tab space"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(MainTitle, program().processId()), 2,
                                  5000);
        const auto titled = display().windowsTitled(MainTitle, program().processId());
        QVERIFY2(titled, qPrintable(display().errorString()));
        const auto message =
            std::ranges::find_if(*titled, [&](WindowId id) { return id != *main; });
        QVERIFY(message != titled->end());
        QVERIFY2(display().waitUntilActive(*message), qPrintable(display().errorString()));
        QVERIFY2(display().key(*message, "Return"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(MainTitle, program().processId()), 1,
                                  5000);
        QVERIFY2(display().clickAt(*dynamite), qPrintable(display().errorString()));
        QTest::qWait(1000);
        QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

        QString error;
        const auto heard = Recording::load(recording, &error);
        QVERIFY2(heard, qPrintable(error));
        QVERIFY2(heard->soundStart(), "nothing reached the sink");
    }

    // The main window can be minimised and closed; the others close through their own
    // buttons. No window can be maximised: none has room to grow into.
    void decorationsAsDesigned_data() { addWindows(true); }
    void decorationsAsDesigned()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        const bool isMain = keys.isEmpty();
        const auto opener = openOpener(fromAbout);
        QVERIFY2(opener, qPrintable(errorString()));
        const auto window = isMain ? opener : openByKeys(*opener, keys, title);
        QVERIFY2(window, qPrintable(errorString()));

        // What the program asks for.
        const auto limits = display().sizeLimits(*window);
        QVERIFY2(limits, qPrintable(display().errorString()));
        const auto client = display().geometry(*window);
        QVERIFY2(client, qPrintable(display().errorString()));
        QCOMPARE(limits->minimum, client->size());
        QCOMPARE(limits->maximum, client->size());
        const auto motif = display().property(*window, QStringLiteral("_MOTIF_WM_HINTS"));
        QVERIFY2(motif, qPrintable(display().errorString()));
        QCOMPARE(motif->size(), 5);
        const uint flags = motif->at(0).toUInt(nullptr, 0);
        const uint functions = motif->at(1).toUInt(nullptr, 0);
        const uint decorations = motif->at(2).toUInt(nullptr, 0);
        QVERIFY(flags & MotifFunctions);
        QCOMPARE(functions & (FunctionAll | FunctionMaximize), 0u);
        QCOMPARE(bool(functions & FunctionMinimize), isMain);
        // Without decorations of its own the window is decorated for what it can do.
        if (flags & MotifDecorations) {
            QCOMPARE(decorations & (DecorationAll | DecorationMaximize), 0u);
            QCOMPARE(bool(decorations & DecorationMinimize), isMain);
        }

        // What the window manager offers.
        std::optional<QStringList> actions;
        QTRY_VERIFY_WITH_TIMEOUT(
            (actions = display().property(*window, QStringLiteral("_NET_WM_ALLOWED_ACTIONS"))) &&
                !actions->isEmpty(),
            5000);
        const QString offered = actions->join(u' ');
        QVERIFY2(!offered.contains(u"_NET_WM_ACTION_MAXIMIZE"), qPrintable(offered));
        if (!isMain && onOpenbox() && actions->contains(MinimizeAction))
            QSKIP(
                "openbox offers minimise and close on every window: its buttons follow no "
                "Motif hint, only the window's type");
        QVERIFY2(actions->contains(MinimizeAction) == isMain, qPrintable(offered));
        QVERIFY2(actions->contains(CloseAction) == isMain, qPrintable(offered));
    }

private:
    // The main window, or the About box opened from it, with the focus.
    [[nodiscard]] std::optional<WindowId> openOpener(bool about)
    {
        const auto main = startAndWaitForMain();
        if (!main || !about)
            return main;
        if (!display().waitUntilActive(*main)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        return openByKeys(*main, QStringLiteral("alt+a"), AboutTitle);
    }
};

QTEST_GUILESS_MAIN(TestDesktopEndToEnd)
#include "e2e_desktop.moc"

// The About box and the windows it opens, on a real display with a window
// manager: one of each, and each lives on its own.
#include "E2ETestBase.h"

#include <QTest>

using namespace gbx::e2e;

namespace {

// The secondary windows, each with the keys that open it: on the main window, or on the
// About box once that is open. `again` opens it a second time, with the About box's focus
// where the first opening left it.
void addSecondaryWindows()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fromAbout");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("again");
    QTest::newRow("About") << AboutTitle << false << "alt+a"
                           << "alt+a";
    QTest::newRow("Configure") << ConfigTitle << false << "alt+c"
                               << "alt+c";
    // The license button has no access key. From OK, where the box opens with the focus:
    // System Info, Contribution Form, License.
    QTest::newRow("License") << LicenseTitle << true << "Tab Tab Tab space"
                             << "space";
    QTest::newRow("Contribution form") << FormTitle << true << "alt+c"
                                       << "alt+c";
}

}  // namespace

class TestAboutEndToEnd : public E2ETestBase {
    Q_OBJECT

public:
    TestAboutEndToEnd() : E2ETestBase({Service::X11}) {}

private slots:
    void init()
    {
        GBX_E2E_BASE(init);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        m_main = *main;
    }

    void aboutTwiceKeepsOneBoxCentred()
    {
        const auto about = openAbout();
        QVERIFY2(about, qPrintable(errorString()));
        QCOMPARE(openAbout(), about);
        QCOMPARE(count(AboutTitle), 1);
        QVERIFY2(frameIsCentred(*about), qPrintable(errorString()));
    }

    void secondaryWindowsCentreTheirFrame_data() { addSecondaryWindows(); }
    void secondaryWindowsCentreTheirFrame()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        const auto window = open(title, fromAbout, keys);
        QVERIFY2(window, qPrintable(errorString()));
        QVERIFY2(frameIsCentred(*window), qPrintable(errorString()));
    }

    // openbox lets every window be minimised, whatever its hints say (mutter and kwin do not
    // offer it for these: see e2e_desktop); chosen again, the window comes back in front with
    // the focus.
    void aMinimisedWindowComesBackWhenChosenAgain_data() { addSecondaryWindows(); }
    void aMinimisedWindowComesBackWhenChosenAgain()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        QFETCH(QString, again);
        const auto window = open(title, fromAbout, keys);
        QVERIFY2(window, qPrintable(errorString()));
        QString error;
        QVERIFY2(runTool("xdotool", {"windowminimize", "--sync", QString::number(*window)},
                         session().environment(), 5s, &error),
                 qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), 0, 5000);

        QVERIFY2(display().key(fromAbout ? m_about : m_main, again),
                 qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(display().activeWindow(), window, 5000);
        // The window manager draws the frame growing back from its caption bar for a moment
        // after giving it the focus; where it ends up is what counts.
        QTRY_VERIFY2_WITH_TIMEOUT(frameIsCentred(*window), qPrintable(errorString()), 5000);
    }

    // Closing a window or a message opened from the About box gives the focus back to the
    // box, not to the main window where the next Space would play a sound.
    void focusGoesBackToTheAboutBox_data()
    {
        QTest::addColumn<QString>("title");  // of what opens
        QTest::addColumn<QString>("keys");   // on the About box, opening it
        QTest::addColumn<QString>("close");  // on what opened
        QTest::newRow("license, Alt+O") << LicenseTitle << "Tab Tab Tab space"
                                        << "alt+o";
        QTest::newRow("contribution form, Alt+C") << FormTitle << "alt+c"
                                                  << "alt+c";
        // The message carries the program's title, as the main window does.
        QTest::newRow("System Info message") << MainTitle << "Tab space"
                                             << "Return";
    }
    void focusGoesBackToTheAboutBox()
    {
        QFETCH(QString, title);
        QFETCH(QString, keys);
        QFETCH(QString, close);
        const auto about = openAbout();
        QVERIFY2(about, qPrintable(errorString()));
        const int before = count(title);
        QVERIFY2(display().key(*about, keys), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), before + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(display().activeWindow() != about, 5000);
        // to whatever has the focus: what just opened
        QVERIFY2(display().key(close), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), before, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(display().activeWindow(), about, 5000);
        QTest::qWait(300);  // and it stays there
        QCOMPARE(display().activeWindow(), about);
    }

    void oneOfEachWindowAndEachOutlivesTheAboutBox()
    {
        const auto about = openAbout();
        QVERIFY2(about, qPrintable(errorString()));
        QVERIFY2(display().key(*about, "alt+c"), qPrintable(display().errorString()));
        QVERIFY2(program().waitForWindow(FormTitle), qPrintable(program().errorString()));
        // The license button has no access key. From OK, where the box opened
        // with the focus: System Info, Contribution Form, License.
        QVERIFY2(display().key(*about, "Tab Tab Tab space"), qPrintable(display().errorString()));
        QVERIFY2(program().waitForWindow(LicenseTitle), qPrintable(program().errorString()));

        // Both again: each window comes to the front, no second one opens.
        QVERIFY2(display().key(*about, "alt+c"), qPrintable(display().errorString()));
        QVERIFY2(display().key(*about, "space"), qPrintable(display().errorString()));
        QTest::qWait(300);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        QVERIFY2(display().key(*about, "alt+o"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(count(AboutTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        const auto license = program().waitForWindow(LicenseTitle);
        QVERIFY2(license, qPrintable(program().errorString()));
        // does nothing
        QVERIFY2(display().key(*license, "Escape"), qPrintable(display().errorString()));
        QTest::qWait(200);
        QCOMPARE(count(LicenseTitle), 1);
        QVERIFY2(display().key(*license, "alt+o"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(count(LicenseTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QVERIFY(program().isRunning());
    }

private:
    [[nodiscard]] std::optional<WindowId> openAbout()
    {
        if (!display().key(m_main, "alt+a")) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        const auto about = program().waitForWindow(AboutTitle);
        if (!about) {
            setErrorString(program().errorString());
            return std::nullopt;
        }
        m_about = *about;
        return about;
    }

    [[nodiscard]] std::optional<WindowId> open(const QString& title, bool fromAbout,
                                               const QString& keys)
    {
        if (fromAbout && !openAbout())
            return std::nullopt;
        if (!display().key(fromAbout ? m_about : m_main, keys)) {
            setErrorString(display().errorString());
            return std::nullopt;
        }
        const auto window = program().waitForWindow(title);
        if (!window)
            setErrorString(program().errorString());
        return window;
    }

    int count(const QString& title)
    {
        return display().countWindowsTitled(title, program().processId());
    }

    WindowId m_main = 0;
    WindowId m_about = 0;
};

QTEST_GUILESS_MAIN(TestAboutEndToEnd)
#include "e2e_about.moc"

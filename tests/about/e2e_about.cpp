// The About box and the windows it opens, on a real display with a window
// manager: one of each, and each lives on its own.
#include "Session.h"

#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

// The private display is 1280 x 1024.
constexpr QPointF ScreenCentre(640, 512);

// The secondary windows, each with the keys that open it: on the main window, or on the
// About box once that is open. `again` opens it a second time, with the About box's focus
// where the first opening left it.
void AddSecondaryWindows()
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

class TestAboutEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.load({Service::X11}), qPrintable(m_services.errorString()));
    }

    void init()
    {
        m_session = std::make_unique<Session>(m_services);
        const auto main = m_session->startMain();
        QVERIFY2(main, qPrintable(m_session->errorString()));
        m_main = *main;
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("%s", qPrintable(m_session->describe()));
        m_session.reset();
    }

    void aboutTwiceKeepsOneBoxCentred()
    {
        const WindowId about = openAbout();
        QCOMPARE(openAbout(), about);
        QCOMPARE(count(AboutTitle), 1);
        QVERIFY(frameIsCentred(about));
    }

    void secondaryWindowsCentreTheirFrame_data() { AddSecondaryWindows(); }
    void secondaryWindowsCentreTheirFrame()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        const WindowId window = open(title, fromAbout, keys);
        QVERIFY2(window, qPrintable(program().errorString()));
        QVERIFY(frameIsCentred(window));
    }

    // The window manager offers to minimise every window; chosen again, the window comes
    // back in front with the focus.
    void aMinimisedWindowComesBackWhenChosenAgain_data() { AddSecondaryWindows(); }
    void aMinimisedWindowComesBackWhenChosenAgain()
    {
        QFETCH(QString, title);
        QFETCH(bool, fromAbout);
        QFETCH(QString, keys);
        QFETCH(QString, again);
        const WindowId window = open(title, fromAbout, keys);
        QVERIFY2(window, qPrintable(program().errorString()));
        QString error;
        QVERIFY2(runTool("xdotool", {"windowminimize", "--sync", QString::number(window)},
                         m_session->environment(), 5s, &error),
                 qPrintable(error));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), 0, 5000);

        QVERIFY(desktop().key(fromAbout ? m_about : m_main, again));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(desktop().activeWindow(), std::optional(window), 5000);
        QVERIFY(frameIsCentred(window));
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
        const WindowId about = openAbout();
        const int before = count(title);
        QVERIFY(desktop().key(about, keys));
        QTRY_COMPARE_WITH_TIMEOUT(count(title), before + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(desktop().activeWindow() != std::optional(about), 5000);
        QVERIFY(desktop().key(close));  // to whatever has the focus: what just opened
        QTRY_COMPARE_WITH_TIMEOUT(count(title), before, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(desktop().activeWindow(), std::optional(about), 5000);
        QTest::qWait(300);  // and it stays there
        QCOMPARE(desktop().activeWindow(), std::optional(about));
    }

    void oneOfEachWindowAndEachOutlivesTheAboutBox()
    {
        const WindowId about = openAbout();
        QVERIFY(desktop().key(about, "alt+c"));
        QVERIFY(program().waitForWindow(FormTitle));
        // The license button has no access key. From OK, where the box opened
        // with the focus: System Info, Contribution Form, License.
        QVERIFY(desktop().key(about, "Tab Tab Tab space"));
        QVERIFY(program().waitForWindow(LicenseTitle));

        // Both again: each window comes to the front, no second one opens.
        QVERIFY(desktop().key(about, "alt+c"));
        QVERIFY(desktop().key(about, "space"));
        QTest::qWait(300);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        QVERIFY(desktop().key(about, "alt+o"));
        QTRY_COMPARE_WITH_TIMEOUT(count(AboutTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        const WindowId license = program().waitForWindow(LicenseTitle).value_or(0);
        QVERIFY(desktop().key(license, "Escape"));  // does nothing
        QTest::qWait(200);
        QCOMPARE(count(LicenseTitle), 1);
        QVERIFY(desktop().key(license, "alt+o"));
        QTRY_COMPARE_WITH_TIMEOUT(count(LicenseTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QVERIFY(program().isRunning());
    }

private:
    WindowId openAbout()
    {
        desktop().key(m_main, "alt+a");
        m_about = program().waitForWindow(AboutTitle).value_or(0);
        return m_about;
    }

    WindowId open(const QString& title, bool fromAbout, const QString& keys)
    {
        if (fromAbout && !openAbout())
            return 0;
        desktop().key(fromAbout ? m_about : m_main, keys);
        return program().waitForWindow(title).value_or(0);
    }

    // Within 2 px of the screen's centre, the window manager's frame included.
    bool frameIsCentred(WindowId window)
    {
        const auto frame = desktop().frameGeometry(window);
        if (!frame) {
            qWarning("%s", qPrintable(desktop().errorString()));
            return false;
        }
        const QPointF centre = QRectF(*frame).center();
        const bool centred =
            qAbs(centre.x() - ScreenCentre.x()) <= 2 && qAbs(centre.y() - ScreenCentre.y()) <= 2;
        if (!centred)
            qWarning("frame %d,%d %dx%d: centre %.1f,%.1f", frame->x(), frame->y(), frame->width(),
                     frame->height(), centre.x(), centre.y());
        return centred;
    }

    int count(const QString& title)
    {
        return int(desktop()
                       .windowsTitled(title, program().processId())
                       .value_or(QList<WindowId>{})
                       .size());
    }

    XDisplay& desktop() { return m_session->display(); }
    ProgramUnderTest& program() { return m_session->program(); }

    Services m_services;
    std::unique_ptr<Session> m_session;
    WindowId m_main = 0;
    WindowId m_about = 0;
};

QTEST_GUILESS_MAIN(TestAboutEndToEnd)
#include "e2e_about.moc"

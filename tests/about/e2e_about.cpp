// The About box and the windows it opens, on a real display with a window
// manager: one of each, and each lives on its own.
#include "Session.h"

#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

const QString AboutTitle = QStringLiteral("About Grudgebox Jr.");
const QString LicenseTitle = QStringLiteral("Grudgebox License Agreement");
const QString FormTitle = QStringLiteral("Quillmarsh Labs");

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
        const QRect frame = desktop().frameGeometry(about).value_or(QRect());
        QVERIFY2(qAbs(frame.center().x() - 640) <= 4 && qAbs(frame.center().y() - 512) <= 24,
                 qPrintable(QStringLiteral("About box at %1,%2").arg(frame.x()).arg(frame.y())));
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
        return program().waitForWindow(AboutTitle).value_or(0);
    }

    int count(const QString& title)
    {
        return int(desktop()
                       .windowsTitled(title, program().processId())
                       .value_or(QList<WindowId>{})
                       .size());
    }

    Desktop& desktop() { return m_session->desktop(); }
    ProgramUnderTest& program() { return m_session->program(); }

    Services m_services;
    std::unique_ptr<Session> m_session;
    WindowId m_main = 0;
};

QTEST_GUILESS_MAIN(TestAboutEndToEnd)
#include "e2e_about.moc"

// The About box and the windows it opens, on a real display with a window
// manager: one of each, and each lives on its own.
#include "E2E.h"

#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

const QString MainTitle = QStringLiteral("Grudgebox Jr.");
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
        m_dir = std::make_unique<QTemporaryDir>();
        const auto environment = m_services.environment(m_dir->filePath("home"));
        m_desktop = std::make_unique<Desktop>(environment);
        m_program = std::make_unique<ProgramUnderTest>(environment);
        QVERIFY2(m_program->start({}, m_dir->path()), qPrintable(m_program->errorString()));
        const auto main = m_program->waitForWindow(MainTitle);
        QVERIFY2(main, qPrintable(m_program->errorString()));
        m_main = *main;
    }

    void cleanup()
    {
        if (QTest::currentTestFailed())
            qWarning("windows: %s\nstderr: %s", qPrintable(m_desktop->describeWindows()),
                     qPrintable(m_program->standardError()));
        m_program.reset();
    }

    void aboutTwiceKeepsOneBoxCentred()
    {
        const WindowId about = openAbout();
        QCOMPARE(openAbout(), about);
        QCOMPARE(count(AboutTitle), 1);
        const QRect frame = m_desktop->frameGeometry(about).value_or(QRect());
        QVERIFY2(qAbs(frame.center().x() - 640) <= 4 && qAbs(frame.center().y() - 512) <= 24,
                 qPrintable(QStringLiteral("About box at %1,%2").arg(frame.x()).arg(frame.y())));
    }

    void oneOfEachWindowAndEachOutlivesTheAboutBox()
    {
        const WindowId about = openAbout();
        QVERIFY(m_desktop->key(about, "alt+c"));
        QVERIFY(m_program->waitForWindow(FormTitle));
        // The license button has no access key. From OK, where the box opened
        // with the focus: System Info, Contribution Form, License.
        QVERIFY(m_desktop->key(about, "Tab Tab Tab space"));
        QVERIFY(m_program->waitForWindow(LicenseTitle));

        // Both again: each window comes to the front, no second one opens.
        QVERIFY(m_desktop->key(about, "alt+c"));
        QVERIFY(m_desktop->key(about, "space"));
        QTest::qWait(300);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        QVERIFY(m_desktop->key(about, "alt+o"));
        QTRY_COMPARE_WITH_TIMEOUT(count(AboutTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QCOMPARE(count(LicenseTitle), 1);

        const WindowId license = m_program->waitForWindow(LicenseTitle).value_or(0);
        QVERIFY(m_desktop->key(license, "Escape"));  // does nothing
        QTest::qWait(200);
        QCOMPARE(count(LicenseTitle), 1);
        QVERIFY(m_desktop->key(license, "alt+o"));
        QTRY_COMPARE_WITH_TIMEOUT(count(LicenseTitle), 0, 5000);
        QCOMPARE(count(FormTitle), 1);
        QVERIFY(m_program->isRunning());
    }

private:
    WindowId openAbout()
    {
        m_desktop->key(m_main, "alt+a");
        return m_program->waitForWindow(AboutTitle).value_or(0);
    }

    int count(const QString& title)
    {
        return int(m_desktop->windowsTitled(title, m_program->processId())
                       .value_or(QList<WindowId>{})
                       .size());
    }

    Services m_services;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<ProgramUnderTest> m_program;
    WindowId m_main = 0;
};

QTEST_GUILESS_MAIN(TestAboutEndToEnd)
#include "e2e_about.moc"

// The real program where no window can open: it says why on standard error and ends with
// exit code 1, without a crash and without touching the settings file.
#include "E2ETestBase.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace gbx::e2e;

namespace {

const QByteArray Settings = "1500\r\n3000\r\n0\r\n1\r\n";

// A display number no X server on this machine answers on.
QString unusedDisplay()
{
    for (int number = 500;; ++number) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
}

}  // namespace

// No services: the program gets the harness's clean environment and no display in it.
class TestNoDisplay : public E2ETestBase {
    Q_OBJECT

public:
    TestNoDisplay() : E2ETestBase({}) {}

private slots:
    void saysWhyAndEndsWithCodeOne_data()
    {
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("message");
        const QString x11 = unusedDisplay();
        const QString wayland = QStringLiteral("wayland-gbx-nobody");
        QTest::newRow("no display at all")
            << QString() << QString() << "no display to open windows on (DISPLAY is not set)";
        QTest::newRow("an X display nobody answers")
            << x11 << QString() << "cannot connect to the display " + x11;
        QTest::newRow("a Wayland display nobody answers")
            << QString() << wayland << "cannot connect to the Wayland display " + wayland;
        QTest::newRow("neither answers")
            << x11 << wayland << "cannot connect to the display " + x11;
    }
    void saysWhyAndEndsWithCodeOne()
    {
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, message);
        QVERIFY2(writeSettings(Settings), qPrintable(errorString()));

        QProcessEnvironment environment = program().environment();
        for (const char* key : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(key));
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        if (!wayland.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);

        program().setEnvironment(environment);
        QVERIFY2(program().start({}, session().workingDirectory()),
                 qPrintable(program().errorString()));
        QCOMPARE(program().waitForExit(), 1);
        const QString standardError = program().standardError();
        QVERIFY2(standardError.startsWith(QStringLiteral("grudgebox: ") + message),
                 qPrintable(standardError));
        QCOMPARE(standardError.count(u'\n'), 1);  // that message alone
        QCOMPARE(settings(), Settings);
        QCOMPARE(QDir(session().workingDirectory()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("GBX.stg")});
    }

    // With Qt's platform messages logged away, Qt's own last word is all there is to
    // say; the program still ends with code 1, not with an abort and a core file.
    void endsWithCodeOneWhenQtsMessagesAreLoggedAway()
    {
        QVERIFY2(writeSettings(Settings), qPrintable(errorString()));
        QProcessEnvironment environment = program().environment();
        for (const char* key : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(key));
        environment.insert(QStringLiteral("DISPLAY"), unusedDisplay());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));

        program().setEnvironment(environment);
        QVERIFY2(program().start({}, session().workingDirectory()),
                 qPrintable(program().errorString()));
        QCOMPARE(program().waitForExit(), 1);
        QVERIFY2(program().standardError().contains(u"no Qt platform plugin could be initialized"),
                 qPrintable(program().standardError()));
        QCOMPARE(settings(), Settings);
    }
};

QTEST_GUILESS_MAIN(TestNoDisplay)
#include "e2e_nodisplay.moc"

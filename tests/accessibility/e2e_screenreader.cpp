// A screen reader finds the program whenever it starts: before the program, or turned on while
// the program runs, as most blind users meet a program. It finds it once, whatever the
// desktop's theme.
#include "Accessibility.h"
#include "E2ETestBase.h"

#include <QJsonObject>
#include <QTest>

using namespace gbx::e2e;

class TestScreenReader : public E2ETestBase {
    Q_OBJECT

public:
    TestScreenReader() : E2ETestBase({Service::X11}) {}

private slots:
    void foundWhenTurnedOnLater();
    void registeredOnceUnderEveryTheme_data();
    void registeredOnceUnderEveryTheme();
};

// The desktop's accessibility bus runs, switched off, as on a GNOME session before the user
// turns the screen reader on.
void TestScreenReader::foundWhenTurnedOnLater()
{
    AccessibilityBus bus(session().environment());
    QVERIFY2(bus.start(), qPrintable(bus.errorString()));
    QVERIFY2(bus.setEnabled(false), qPrintable(bus.errorString()));
    const auto main = startAndWaitForMain();
    QVERIFY2(main, qPrintable(errorString()));

    QVERIFY2(bus.setEnabled(true), qPrintable(bus.errorString()));
    const auto tree = bus.read(QStringLiteral("grudgebox"), {QStringLiteral("About")}, 2);
    QVERIFY2(tree, qPrintable(bus.errorString() + u'\n' + session().describe()));
    QStringList titles = fields(windows(*tree));
    titles.sort();
    QCOMPARE(titles, (QStringList{"About Grudgebox Jr.", "Grudgebox Jr."}));
    QCOMPARE(fields(descendants(windows(*tree).front(), QStringLiteral("push button"))).size(), 10);
}

void TestScreenReader::registeredOnceUnderEveryTheme_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::newRow("Qt's own") << QStringList{};
    QTest::newRow("GNOME") << QStringList{"XDG_CURRENT_DESKTOP=GNOME", "QT_QPA_PLATFORMTHEME=gtk3"};
}

// GTK, which GNOME's platform theme starts, has a bridge of its own that would register the
// process a second time, as an empty application.
void TestScreenReader::registeredOnceUnderEveryTheme()
{
    QFETCH(QStringList, settings);
    QProcessEnvironment environment = session().environment();
    AccessibilityBus bus(environment);
    QVERIFY2(bus.start(), qPrintable(bus.errorString()));
    QVERIFY2(bus.setEnabled(true), qPrintable(bus.errorString()));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    program().setEnvironment(environment);
    QVERIFY2(startAndWaitForMain(), qPrintable(errorString()));
    QVERIFY2(bus.read(QStringLiteral("grudgebox")), qPrintable(bus.errorString()));

    const auto applications = bus.applications();
    QVERIFY2(applications, qPrintable(bus.errorString()));
    QStringList ours;
    for (const QJsonObject& application : *applications) {
        if (application[QLatin1String("pid")].toInteger() == program().processId())
            ours << application[QLatin1String("name")].toString() + u' ' +
                        application[QLatin1String("toolkit")].toString();
    }
    QCOMPARE(ours, QStringList{"grudgebox Qt"});
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "e2e_screenreader.moc"

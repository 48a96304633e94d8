// The catalogues as shipped: complete, in step with the program's texts, with the source's
// placeholders and accelerators, and no two items of one window on the same accelerator.
#include "CatalogueCheck.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace gbx::translations;

namespace {

// Tries the catalogue checks on small catalogues built in memory, then applies them to the real
// ones. The three helpers nest to make a .ts document: messages inside a context, contexts inside
// the TS element. Before the tests, lupdate extracts the program's current texts into m_program,
// and each real catalogue is compared with those. The tool, the sources, the catalogue folder and
// the languages come from GBX_ environment variables.
QByteArray ts(const QByteArray& language, const QByteArray& messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" "
           "language=\"" +
           language + "\">\n" + messages + "</TS>\n";
}

// The name goes before the messages because readCatalogue() gives each message the last name it
// has read.
QByteArray context(const QByteArray& name, const QByteArray& messages)
{
    return "<context>\n<name>" + name + "</name>\n" + messages + "</context>\n";
}

// Nothing is escaped here, so callers write an ampersand as &amp; and "&amp;Print" reaches the
// checks as "&Print". An empty type leaves the attribute out, which readCatalogue() passes on as a
// finished message.
QByteArray message(const QByteArray& source, const QByteArray& translation,
                   const QByteArray& type = {})
{
    const QByteArray attribute = type.isEmpty() ? QByteArray() : " type=\"" + type + "\"";
    return "<message>\n<source>" + source + "</source>\n<translation" + attribute + ">" +
           translation + "</translation>\n</message>\n";
}

}  // namespace

class TestCatalogues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void findsWhatKeepsCatalogueFromShipping_data();
    void findsWhatKeepsCatalogueFromShipping();
    void everyCatalogueIsReady_data();
    void everyCatalogueIsReady();

private:
    QTemporaryDir m_work;
    // Filled once by initTestCase() and only read afterwards; if that function fails, Qt Test runs
    // none of the tests.
    Catalogue m_program;
};

// The program's texts as they are now, from its sources.
void TestCatalogues::initTestCase()
{
    QVERIFY(m_work.isValid());
    const QString extracted = m_work.filePath(QStringLiteral("program.ts"));
    QProcess lupdate;
    // The output file is new, so its messages carry no translations yet. That does no harm:
    // m_program goes only to differingSources(), which looks at context and source alone.
    lupdate.start(
        qEnvironmentVariable("GBX_LUPDATE"),
        {"-silent", "-locations", "none", qEnvironmentVariable("GBX_SOURCES"), "-ts", extracted});
    // False after a minute and also when the tool could not be started, so the exit code below
    // belongs to a run that ended.
    QVERIFY(lupdate.waitForFinished(60000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QFile file(extracted);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString error;
    m_program = readCatalogue(file.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An extraction that found nothing would still parse without an error; this stops it here,
    // before every catalogue text is reported as gone from the program.
    QVERIFY(m_program.messages.size() > 10);
}

void TestCatalogues::findsWhatKeepsCatalogueFromShipping_data()
{
    QTest::addColumn<QByteArray>("catalogue");
    QTest::addColumn<QString>("problem");  // empty: none
    QTest::newRow("finished") << ts("de", context("frmAbout", message("&amp;OK", "&amp;OK") +
                                                                  message("&amp;System Info...",
                                                                          "&amp;Systeminfo...")))
                              << QString();
    QTest::newRow("unfinished") << ts("de",
                                      context("frmAbout", message("&amp;OK", "", "unfinished")))
                                << "frmAbout \"&OK\" is unfinished";
    QTest::newRow("vanished") << ts("de", context("frmAbout", message("Old", "Alt", "vanished")))
                              << "frmAbout \"Old\" is vanished";
    QTest::newRow("obsolete") << ts("de", context("frmAbout", message("Old", "Alt", "obsolete")))
                              << "frmAbout \"Old\" is obsolete";
    QTest::newRow("blank translation")
        << ts("de", context("frmAbout", message("Hit", " "))) << "has an empty translation";
    // The translation has no markers, so the joined list is empty and two blanks meet in the
    // expected sentence.
    QTest::newRow("placeholder lost")
        << ts("de", context("frmAbout", message("About %1", "Über Grudgebox")))
        << "has the placeholders  instead of %1";
    QTest::newRow("placeholder renumbered")
        << ts("de", context("GBXMast", message("Saved to %1.\n\n%2", "%2\n\n%3")))
        << "has the placeholders %2 %3 instead of %1 %2";
    QTest::newRow("accelerator lost")
        << ts("de", context("frmContrib", message("&amp;Print", "Drucken")))
        << "has 0 accelerators in \"Drucken\", the source 1";
    QTest::newRow("literal ampersand is no accelerator")
        << ts("de", context("frmContrib", message("&amp;Print", "Dr&amp;&amp;ucken")))
        << "has 0 accelerators";
    // The letters d and u differ, so they do not collide and the wrong count stays the only
    // problem.
    QTest::newRow("two accelerators")
        << ts("de", context("frmContrib", message("&amp;Print", "&amp;Dr&amp;ucken")))
        << "has 2 accelerators";
    QTest::newRow("one window, one accelerator twice")
        << ts("de", context("frmGBXMain", message("E&amp;xit", "&amp;Beenden") +
                                              message("&amp;About", "Ü&amp;ber")))
        << "frmGBXMain \"Ü&ber\" takes the accelerator b of \"&Beenden\"";
    QTest::newRow("accelerators differ only in case")
        << ts("de", context("frmContrib", message("&amp;Cancel", "&amp;Abbrechen") +
                                              message("&amp;Print", "&amp;abdrucken")))
        << "takes the accelerator a";
    QTest::newRow("Japanese accelerators in brackets")
        << ts("ja", context("frmGBXMain", message("E&amp;xit", "終了(&amp;X)") +
                                              message("&amp;Configure", "設定(&amp;X)")))
        << "takes the accelerator x";
    // Both translations use s, but letters are recorded per context, so nothing is reported.
    QTest::newRow("same letter in two windows")
        << ts("de", context("frmConfig", message("E&amp;xit", "&amp;Schließen")) +
                        context("frmAbout", message("&amp;System Info...", "&amp;Systeminfo...")))
        << QString();
    QTest::newRow("left to right written right to left")
        << ts("de", context("QGuiApplication", message("QT_LAYOUT_DIRECTION", "RTL")))
        << "QT_LAYOUT_DIRECTION is \"RTL\", not LTR for de";
    QTest::newRow("Hebrew left to right")
        << ts("he", context("QGuiApplication", message("QT_LAYOUT_DIRECTION", "LTR")))
        << "QT_LAYOUT_DIRECTION is \"LTR\", not RTL for he";
    QTest::newRow("Hebrew right to left")
        << ts("he", context("QGuiApplication", message("QT_LAYOUT_DIRECTION", "RTL"))) << QString();
}

void TestCatalogues::findsWhatKeepsCatalogueFromShipping()
{
    QFETCH(QByteArray, catalogue);
    QFETCH(QString, problem);
    QString error;
    const QStringList problems = catalogueProblems(readCatalogue(catalogue, &error));
    // A catalogue that cannot be read comes back empty and has no problems, so without this check
    // a broken row expecting none would pass.
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    // Exactly one problem shows that a mistake does not set off other checks as well. A mismatch
    // leaves the test here, so front() has an element to return.
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.front().contains(problem), qPrintable(problems.front()));
}

void TestCatalogues::everyCatalogueIsReady_data()
{
    QTest::addColumn<QString>("path");
    const QDir folder(qEnvironmentVariable("GBX_CATALOGUES"));
    // One row per language, separated by single blanks: "de he" gives grudgebox_de.ts and
    // grudgebox_he.ts. A doubled blank would add an empty language and the name grudgebox_.ts.
    for (const QString& language : qEnvironmentVariable("GBX_LANGUAGES").split(u' ')) {
        const QString name = QStringLiteral("grudgebox_%1.ts").arg(language);
        QTest::newRow(qPrintable(language)) << folder.filePath(name);
    }
}

void TestCatalogues::everyCatalogueIsReady()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    QString error;
    const Catalogue catalogue = readCatalogue(file.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The layout direction is judged by this language, so a catalogue without one could not be
    // checked properly.
    QVERIFY2(!catalogue.language.isEmpty(), "the catalogue names no language");
    // Both lists are joined before the verdict, so one failure shows all that has to be done for
    // the language.
    const QStringList problems =
        differingSources(catalogue, m_program) + catalogueProblems(catalogue);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestCatalogues)
#include "tst_catalogues.moc"

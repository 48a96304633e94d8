// The Debian package as a user gets it, built by Debian's own tools from debian/: Debian's
// checker finds nothing to complain about in it or its sources, a second build elsewhere and
// later gives the same bytes, it installs on this system, its menu entry speaks every language the
// program does, and the program it unpacks starts through its starter on the PATH from a home
// folder, speaks the user's language and plays.
#include "E2ETestBase.h"
#include "Sound.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

using namespace gbx::e2e;

namespace {

const QString AppId = QStringLiteral("com.quillmarsh.Grudgebox");

}  // namespace

class TestPackage : public E2ETestBase {
    Q_OBJECT

public:
    TestPackage() : E2ETestBase({Service::X11, Service::Pulse}) {}

private slots:
    void initTestCase();
    void lintianFindsNothing_data();
    void lintianFindsNothing();
    void secondBuildGivesTheSameBytes();
    void installedSizeIsWhatUnpacks();
    void programIsHardened();
    void documentationIsInPlace_data();
    void documentationIsInPlace();
    void dependenciesResolveOnThisSystem();
    void menuEntryAndMetadataValidate_data();
    void menuEntryAndMetadataValidate();
    void menuEntryAndMetadataSpeakEveryLanguage();
    void unpackedProgramSpeaksUsersLanguage();
    void unpackedProgramStartsFromHomeAndPlays();

private:
    std::optional<QByteArray> tool(
        const QString& program, const QStringList& arguments, QString* error,
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    QString root(const QString& path) const { return m_root.filePath(path.mid(1)); }

    [[nodiscard]] bool buildPackage(const QString& folder, QString* error);

    QTemporaryDir m_work;
    QDir m_root;
    QString m_deb;
    QString m_changes;
    QString m_dsc;
};

std::optional<QByteArray> TestPackage::tool(const QString& program, const QStringList& arguments,
                                            QString* error, QProcessEnvironment environment)
{
    return runTool(program, arguments, environment, 120s, error);
}

// The package, its .changes and its source package in `folder`, built from the sources as
// `make package` builds them.
bool TestPackage::buildPackage(const QString& folder, QString* error)
{
    const QString script = qEnvironmentVariable("GBX_SOURCE_DIR") + "/scripts/build-package";
    // A build of the whole program without ccache, which a busy machine takes a while for.
    return runTool(script, {folder}, QProcessEnvironment::systemEnvironment(), 900s, error)
        .has_value();
}

void TestPackage::initTestCase()
{
    GBX_E2E_BASE(initTestCase);
    QString error;
    const QDir packageDir(m_work.filePath("package"));
    QVERIFY2(buildPackage(packageDir.path(), &error), qPrintable(error));
    const QStringList debs = packageDir.entryList({"grudgebox_1.0.0_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = packageDir.filePath(debs[0]);
    const QStringList changes = packageDir.entryList({"grudgebox_1.0.0_*.changes"}, QDir::Files);
    QCOMPARE(changes.size(), 1);
    m_changes = packageDir.filePath(changes[0]);
    m_dsc = packageDir.filePath("grudgebox_1.0.0.dsc");
    QVERIFY2(QFileInfo::exists(m_dsc), qPrintable(m_dsc));

    m_root.setPath(m_work.filePath("root"));
    QVERIFY2(tool("dpkg-deb", {"-x", m_deb, m_root.path()}, &error), qPrintable(error));
}

void TestPackage::lintianFindsNothing_data()
{
    QTest::addColumn<QString>("what");  // "changes": the built packages; "dsc": the sources
    QTest::addColumn<QStringList>("levels");
    const QStringList pedantic{"--info", "--pedantic"};
    const QStringList experimental = pedantic + QStringList{"--display-experimental"};
    QTest::newRow("package, pedantic") << "changes" << pedantic;
    QTest::newRow("package, experimental") << "changes" << experimental;
    QTest::newRow("source, experimental") << "dsc" << experimental;
}

void TestPackage::lintianFindsNothing()
{
    QFETCH(QString, what);
    QFETCH(QStringList, levels);
    QProcess lintian;
    lintian.start(QStringLiteral("lintian"), QStringList{"--fail-on", "error,warning"}
                                                 << levels << (what == u"dsc" ? m_dsc : m_changes));
    QVERIFY2(lintian.waitForFinished(300000), qPrintable(lintian.errorString()));
    const QByteArray tags = lintian.readAllStandardOutput();
    const QByteArray report = tags + lintian.readAllStandardError();
    QVERIFY2(lintian.exitStatus() == QProcess::NormalExit && lintian.exitCode() == 0,
             report.constData());
    // Nothing at all: the informational and pedantic levels are clean too.
    QVERIFY2(tags.trimmed().isEmpty(), report.constData());
}

// Another folder and a later time change nothing in the package; where a byte differs,
// diffoscope says which file and why.
void TestPackage::secondBuildGivesTheSameBytes()
{
    QString error;
    const QDir again(m_work.filePath("again"));
    QVERIFY2(buildPackage(again.path(), &error), qPrintable(error));
    // The program's package and its debug symbols.
    const QDir packageDir = QFileInfo(m_deb).dir();
    const QStringList debs = packageDir.entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 2);
    for (const QString& deb : debs) {
        QFile first(packageDir.filePath(deb));
        QFile repeated(again.filePath(deb));
        QVERIFY(first.open(QIODevice::ReadOnly));
        QVERIFY2(repeated.open(QIODevice::ReadOnly), qPrintable(repeated.fileName()));
        if (first.readAll() == repeated.readAll())
            continue;
        const auto difference =
            runProcess("diffoscope", {"--text", "-", first.fileName(), repeated.fileName()},
                       QProcessEnvironment::systemEnvironment(), 300s, error);
        QFAIL(difference ? difference->output.left(20000).constData() : qPrintable(error));
    }
}

// Debian's tools count each file once, in whole KiB; links and directories count one each.
void TestPackage::installedSizeIsWhatUnpacks()
{
    QString error;
    const auto declared = tool("dpkg-deb", {"--field", m_deb, "Installed-Size"}, &error);
    QVERIFY2(declared, qPrintable(error));
    qint64 kibibytes = 0;
    QDirIterator entries(m_root.path(),
                         QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry(entries.next());
        kibibytes += entry.isFile() && !entry.isSymLink() ? (entry.size() + 1023) / 1024 : 1;
    }
    const qint64 size = declared->trimmed().toLongLong();
    QVERIFY2(
        qAbs(size - kibibytes) <= qMax<qint64>(16, kibibytes / 20),
        qPrintable(QStringLiteral("declared %1 KiB, unpacks to %2 KiB").arg(size).arg(kibibytes)));
}

// Debian 12's C library has no control-flow marks in its start-up code, so no program
// linked against it can show them; everything else must be there.
void TestPackage::programIsHardened()
{
    QString error;
    const auto report =
        tool("hardening-check", {"--nocfprotection", root("/usr/lib/grudgebox/grudgebox")}, &error);
    QVERIFY2(report, qPrintable(error));
    for (const char* feature :
         {"Position Independent Executable: yes", "Stack protected: yes",
          "Fortify Source functions: yes", "Read-only relocations: yes", "Immediate binding: yes"})
        QVERIFY2(report->contains(feature), report->constData());
}

void TestPackage::documentationIsInPlace_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");  // a line the file must hold
    QTest::newRow("manual page")
        << "/usr/share/man/man6/grudgebox.6.gz"
        << ".TH GRUDGEBOX 6 2026-12-15 \"Grudgebox Jr. 1.0.0\" \"Games Manual\"";
    QTest::newRow("changelog") << "/usr/share/doc/grudgebox/changelog.gz"
                               << "grudgebox (1.0.0) unstable; urgency=medium";
    QTest::newRow("copyright") << "/usr/share/doc/grudgebox/copyright"
                               << "License: Grudgebox-freeware";
}

void TestPackage::documentationIsInPlace()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QByteArray bytes;
    if (file.endsWith(QLatin1String(".gz"))) {
        QString error;
        const auto text = tool("gzip", {"-dc", root(file)}, &error);
        QVERIFY2(text, qPrintable(error));
        bytes = *text;
    } else {
        QFile plain(root(file));
        QVERIFY2(plain.open(QIODevice::ReadOnly), qPrintable(file));
        bytes = plain.readAll();
    }
    QVERIFY2(bytes.split('\n').contains(content.toUtf8()), bytes.left(400).constData());
}

void TestPackage::dependenciesResolveOnThisSystem()
{
    QString error;
    const auto depends = tool("dpkg-deb", {"--field", m_deb, "Depends"}, &error);
    QVERIFY2(depends, qPrintable(error));
    // Found by scanning the program's libraries and its modules, not written by hand: each
    // release gets its own names (libFLAC is libflac12 on Debian 12, libflac14 on 13).
    for (const char* library : {"libqt6widgets6", "libpulse0", "libflac"})
        QVERIFY2(depends->contains(library), depends->constData());
    QVERIFY2(tool("apt-get", {"install", "--simulate", "--no-download", m_deb}, &error),
             qPrintable(error));
}

void TestPackage::menuEntryAndMetadataValidate_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList{}
                                   << "/usr/share/applications/" + AppId + ".desktop";
    QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                              << "/usr/share/metainfo/" + AppId + ".metainfo.xml";
}

void TestPackage::menuEntryAndMetadataValidate()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QVERIFY2(QFileInfo::exists(root(file)), qPrintable(file));
    QString error;
    QVERIFY2(tool(validator, arguments << root(file), &error), qPrintable(error));
    for (const char* size : {"32x32", "48x48", "64x64", "128x128"}) {
        const QString icon =
            QStringLiteral("/usr/share/icons/hicolor/%1/apps/%2.png").arg(size, AppId);
        QVERIFY2(QFileInfo::exists(root(icon)), qPrintable(icon));
    }
    QVERIFY(QFileInfo::exists(root("/usr/share/icons/hicolor/scalable/apps/" + AppId + ".svg")));
}

// Every language with a catalogue has its lines in the menu entry and the software centre's
// metadata (the screenshots' captions too), and its catalogue in the package.
void TestPackage::menuEntryAndMetadataSpeakEveryLanguage()
{
    QFile entry(root("/usr/share/applications/" + AppId + ".desktop"));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString desktop = QString::fromUtf8(entry.readAll());
    QFile metainfo(root("/usr/share/metainfo/" + AppId + ".metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString metadata = QString::fromUtf8(metainfo.readAll());
    const QStringList languages = qEnvironmentVariable("GBX_LANGUAGES").split(u' ');
    QCOMPARE(languages.size(), 23);
    for (const QString& language : languages) {
        for (const char* key : {"GenericName", "Comment", "Keywords"}) {
            const QRegularExpression line(
                QStringLiteral("^%1\\[%2\\]=\\S.*$").arg(QLatin1String(key), language),
                QRegularExpression::MultilineOption);
            QVERIFY2(line.match(desktop).hasMatch(), qPrintable(key + (u' ' + language)));
        }
        const QString lang = QStringLiteral("xml:lang=\"%1\"").arg(language);
        QCOMPARE(metadata.count(QStringLiteral("<summary ") + lang), 1);
        QCOMPARE(metadata.count(QStringLiteral("<p ") + lang), 2);
        QCOMPARE(metadata.count(QStringLiteral("<caption ") + lang), 2);
        const QString catalogue =
            QStringLiteral("/usr/lib/grudgebox/translations/grudgebox_%1.qm").arg(language);
        QVERIFY2(QFileInfo(root(catalogue)).size() > 0, qPrintable(catalogue));
    }
}

// The unpacked program finds its catalogues beside itself.
void TestPackage::unpackedProgramSpeaksUsersLanguage()
{
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QString error;
    const auto help = tool(root("/usr/games/grudgebox"), {"--help"}, &error, environment);
    QVERIFY2(help, qPrintable(error));
    QVERIFY2(help->startsWith("Aufruf: grudgebox [Optionen]\n"), help->constData());
    QVERIFY2(help->contains("Zeigt diese Hilfe an und beendet das Programm."), help->constData());
}

void TestPackage::unpackedProgramStartsFromHomeAndPlays()
{
    // Games start from games/, which is on a user's PATH.
    const QFileInfo starter(root("/usr/games/grudgebox"));
    QVERIFY(starter.isExecutable());
    QVERIFY(!QFileInfo::exists(root("/usr/bin/grudgebox")));
    QVERIFY(QFileInfo::exists(root("/usr/lib/grudgebox/gbx20.010")));

    // Started from a menu: the working directory is the home folder.
    const QString home = session().home();
    SinkRecorder recorder(session().environment());
    QVERIFY2(recorder.start(session().filePath("sink.wav")), qPrintable(recorder.errorString()));

    program().setProgram(starter.filePath());
    const auto window = startAndWaitForMain({}, home);
    QVERIFY2(window, qPrintable(errorString()));
    // "Dynamite", the first button, sits in the bottom-left corner of the client area.
    const auto dynamite = session().buttonCentre(*window, 0);
    QVERIFY2(dynamite, qPrintable(session().errorString()));
    QVERIFY2(display().clickAt(*dynamite), qPrintable(display().errorString()));
    QTest::qWait(1500);
    QVERIFY2(display().key(*window, "alt+x"), qPrintable(display().errorString()));
    QCOMPARE(program().waitForExit(), 0);
    QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

    QString error;
    const auto recording = Recording::load(session().filePath("sink.wav"), &error);
    QVERIFY2(recording, qPrintable(error));
    QVERIFY2(recording->soundStart().has_value(), "nothing reached the sound server");
    QVERIFY(QFileInfo::exists(QDir(home).filePath("GBX.stg")));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "e2e_package.moc"

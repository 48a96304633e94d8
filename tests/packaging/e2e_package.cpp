// The Debian package as a user gets it: it installs on this system, and the program it
// unpacks starts through its link on the PATH from a home folder and plays.
#include "E2E.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using namespace gbx::e2e;

namespace {

const QString AppId = QStringLiteral("com.quillmarsh.Grudgebox");

}  // namespace

class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void dependenciesResolveOnThisSystem();
    void menuEntryAndMetadataValidate_data();
    void menuEntryAndMetadataValidate();
    void unpackedProgramStartsFromHomeAndPlays();

private:
    std::optional<QByteArray> tool(
        const QString& program, const QStringList& arguments, QString* error,
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment());
    QString root(const QString& path) const { return m_root.filePath(path.mid(1)); }

    QTemporaryDir m_work;
    QDir m_root;
    QString m_deb;
    Services m_services;
};

std::optional<QByteArray> TestPackage::tool(const QString& program, const QStringList& arguments,
                                            QString* error, QProcessEnvironment environment)
{
    return runTool(program, arguments, environment, 120s, error);
}

void TestPackage::initTestCase()
{
    QVERIFY2(m_services.load({Service::X11, Service::Pulse}), qPrintable(m_services.errorString()));
    QString error;
    const QString packageDir = m_work.filePath("package");
    QVERIFY2(
        tool("cpack",
             {"-G", "DEB", "-B", packageDir, "--config", qEnvironmentVariable("GBX_CPACK_CONFIG")},
             &error),
        qPrintable(error));
    const QStringList debs = QDir(packageDir).entryList({"grudgebox_1.0.0_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(packageDir).filePath(debs[0]);

    m_root.setPath(m_work.filePath("root"));
    QVERIFY2(tool("dpkg-deb", {"-x", m_deb, m_root.path()}, &error), qPrintable(error));
}

void TestPackage::dependenciesResolveOnThisSystem()
{
    QString error;
    const auto depends = tool("dpkg-deb", {"--field", m_deb, "Depends"}, &error);
    QVERIFY2(depends, qPrintable(error));
    // Found by scanning the program's libraries and its sound module, not written by hand.
    QVERIFY2(depends->contains("libqt6widgets6") && depends->contains("libsdl2-2.0-0"),
             depends->constData());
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

void TestPackage::unpackedProgramStartsFromHomeAndPlays()
{
    const QFileInfo link(root("/usr/bin/grudgebox"));
    QVERIFY(link.isSymLink());
    QVERIFY(QFileInfo::exists(root("/usr/lib/grudgebox/gbx20.010")));

    // Started from a menu: the working directory is the home folder.
    const QString home = m_work.filePath("home");
    QVERIFY(QDir().mkpath(home));
    const QProcessEnvironment environment = m_services.environment(home);
    SinkRecorder recorder(environment);
    QVERIFY2(recorder.start(m_work.filePath("sink.wav")), qPrintable(recorder.errorString()));

    ProgramUnderTest program(environment);
    program.setProgram(link.filePath());
    QVERIFY2(program.start({}, home), qPrintable(program.errorString()));
    const auto window = program.waitForWindow("Grudgebox Jr.");
    QVERIFY2(window, qPrintable(program.errorString()));
    Desktop desktop(environment);
    const auto client = desktop.geometry(*window);
    QVERIFY2(client, qPrintable(desktop.errorString()));
    // "Dynamite", the first button, sits in the bottom-left corner of the client area.
    QVERIFY(desktop.clickAt(client->bottomLeft() + QPoint(20, -21)));
    QTest::qWait(1500);
    QVERIFY(desktop.key(*window, "alt+x"));
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY2(recorder.stop(), qPrintable(recorder.errorString()));

    QString error;
    const auto recording = Recording::load(m_work.filePath("sink.wav"), &error);
    QVERIFY2(recording, qPrintable(error));
    QVERIFY2(recording->soundStart().has_value(), "nothing reached the sound server");
    QVERIFY(QFileInfo::exists(QDir(home).filePath("GBX.stg")));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "e2e_package.moc"

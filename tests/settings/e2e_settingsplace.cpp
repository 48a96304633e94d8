// Where the real program keeps GBX.stg: started as the desktop's menu starts it (the menu
// entry's own Exec line, in the home folder), in the user's settings folder whatever
// XDG_CONFIG_HOME holds; started from a shell, in the shell's folder. The settings of a file an
// earlier version left in the home folder are taken over, and a settings folder that cannot be made
// costs nothing but the save, which the user hears about.
#include "E2ETestBase.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace gbx::e2e;

namespace {

QByteArray settingsBytes(QPoint frame, int contribFlag = 0, int worrySounds = 0)
{
    return QByteArray::number(frame.y() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(frame.x() * TwipsPerPixel) + "\r\n" +
           QByteArray::number(contribFlag) + "\r\n" + QByteArray::number(worrySounds) + "\r\n";
}

QStringList entries(const QString& path)
{
    QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The test's services keep their runtime folder in the home folder.
    names.removeAll(QStringLiteral(".runtime"));
    return names;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class TestSettingsPlace : public E2ETestBase {
    Q_OBJECT

public:
    TestSettingsPlace() : E2ETestBase({Service::X11}) {}

private slots:
    void initTestCase()
    {
        GBX_E2E_BASE(initTestCase);
        QFile entry(qEnvironmentVariable("GBX_SOURCE_DIR") +
                    QStringLiteral("/packaging/com.quillmarsh.Grudgebox.desktop"));
        QVERIFY2(entry.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(entry.fileName()));
        for (const QByteArray& line : entry.readAll().split('\n')) {
            if (line.startsWith("Exec="))
                m_exec = QProcess::splitCommand(QString::fromUtf8(line.mid(5)));
        }
        QVERIFY2(!m_exec.isEmpty() && m_exec.front() == u"grudgebox",
                 qPrintable(m_exec.join(u' ')));
        m_exec.removeFirst();
        QVERIFY2(std::ranges::none_of(m_exec, [](const QString& a) { return a.startsWith(u'%'); }),
                 "the menu entry passes no file or URL");
    }

    // XDG_CONFIG_HOME as the launcher passes it on ("@" stands for a folder outside the home
    // folder), and where the settings go: "~" the home folder.
    void menuStartsKeepTheSettingsInTheUsersFolder_data()
    {
        QTest::addColumn<QString>("xdgConfigHome");  // null: unset
        QTest::addColumn<QString>("expected");
        QTest::newRow("unset") << QString() << "~/.config/grudgebox/GBX.stg";
        QTest::newRow("set") << "@/xdg"
                             << "@/xdg/grudgebox/GBX.stg";
        QTest::newRow("empty") << ""
                               << "~/.config/grudgebox/GBX.stg";
        QTest::newRow("relative, so invalid") << "xdg"
                                              << "~/.config/grudgebox/GBX.stg";
    }
    void menuStartsKeepTheSettingsInTheUsersFolder()
    {
        QFETCH(QString, xdgConfigHome);
        QFETCH(QString, expected);
        setConfigHome(xdgConfigHome);
        const QString file = place(expected);

        auto main = menuStart();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(display().waitUntilActive(*main), qPrintable(display().errorString()));
        const auto left = display().frameGeometry(*main);
        QVERIFY2(left, qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(readFile(file), settingsBytes(left->topLeft()));
        QCOMPARE(entries(session().home()),
                 expected.startsWith(u'~') ? QStringList{".config"} : QStringList{});
        QCOMPARE(entries(session().workingDirectory()), QStringList{});
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(file).path()).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0700u);

        // The next start from the menu, wherever the launcher starts it, opens where it was left.
        main = menuStart(session().workingDirectory());
        QVERIFY2(main, qPrintable(errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), left->topLeft());
    }

    // The menu start takes over the settings an earlier version left in the home folder, and
    // leaves that file to the starts from a shell there, which go on with their own settings.
    void anEarlierVersionsFileInTheHomeFolderIsTakenOverAndKept()
    {
        const QString old = QDir(session().home()).filePath("GBX.stg");
        const QByteArray saved = settingsBytes({200, 100}, 1, 1);
        QVERIFY(writeFile(old, saved));
        const QString file = place("~/.config/grudgebox/GBX.stg");

        auto main = menuStart();
        QVERIFY2(main, qPrintable(errorString()));
        auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(200, 100));
        // Worry sounds on and the contribution flag come back too.
        QVERIFY2(display().key(*main, "alt+c"), qPrintable(display().errorString()));
        const auto config = program().waitForWindow(ConfigTitle);
        QVERIFY2(config, qPrintable(program().errorString()));
        QVERIFY2(display().key(*config, "alt+x"), qPrintable(display().errorString()));
        QTRY_COMPARE_WITH_TIMEOUT(display().countWindowsTitled(ConfigTitle), 0, 5000);
        QVERIFY2(display().moveFrame(*main, {260, 140}), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(readFile(file), settingsBytes({260, 140}, 1, 1));
        QCOMPARE(readFile(old), saved);

        // A start from a shell in the home folder opens where that file says.
        main = startAndWaitForMain({}, session().home());
        QVERIFY2(main, qPrintable(errorString()));
        frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(200, 100));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(readFile(old), settingsBytes({200, 100}, 1, 1));
        QCOMPARE(readFile(file), settingsBytes({260, 140}, 1, 1));
    }

    // A shell start keeps the folder's own file, and leaves the user's settings alone.
    void aShellStartKeepsTheFoldersOwnFile()
    {
        const QString user = place("~/.config/grudgebox/GBX.stg");
        const QByteArray userSettings = settingsBytes({500, 400});
        QVERIFY(writeFile(user, userSettings));
        const QString project = session().filePath("project");
        QVERIFY(writeFile(QDir(project).filePath("GBX.stg"), settingsBytes({200, 100})));

        const auto main = startAndWaitForMain({}, project);
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(display().waitUntilActive(*main), qPrintable(display().errorString()));
        const auto frame = display().frameGeometry(*main);
        QVERIFY2(frame, qPrintable(display().errorString()));
        QCOMPARE(frame->topLeft(), QPoint(200, 100));
        QVERIFY2(display().moveFrame(*main, {260, 140}), qPrintable(display().errorString()));
        QVERIFY2(display().key(*main, "alt+x"), qPrintable(display().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(readFile(QDir(project).filePath("GBX.stg")), settingsBytes({260, 140}));
        QCOMPARE(readFile(user), userSettings);
        QCOMPARE(entries(session().home()), QStringList{".config"});
    }

    // The program opens and plays; the save at Exit cannot be made and the user is told once.
    void aSettingsFolderThatCannotBeMadeCostsOnlyTheSave_data()
    {
        QTest::addColumn<bool>("readOnly");  // else a file stands where the folder belongs
        QTest::newRow("a file in its place") << false;
        QTest::newRow("read-only") << true;
    }
    void aSettingsFolderThatCannotBeMadeCostsOnlyTheSave()
    {
        QFETCH(bool, readOnly);
        const QString xdg = session().filePath("xdg");
        QVERIFY(QDir().mkpath(xdg));
        if (readOnly)
            QVERIFY(QFile::setPermissions(xdg, QFile::ReadOwner | QFile::ExeOwner));
        else
            QVERIFY(writeFile(QDir(xdg).filePath("grudgebox"), "mine"));
        setConfigHome(xdg);
        QStringList arguments = m_exec;
        if (geteuid() == 0) {
            // Root writes anywhere; without these two capabilities it obeys the mode bits.
            program().setProgram(QStringLiteral("setpriv"));
            arguments = QStringList{"--bounding-set=-dac_override,-dac_read_search", "--",
                                    qEnvironmentVariable("GBX_PROGRAM")} +
                        arguments;
        }
        const auto main = startAndWaitForMain(arguments, session().home());
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(clickButton(*main, 0), qPrintable(errorString()));
        QVERIFY2(session().exitThroughFailedSave(*main), qPrintable(session().errorString()));
        QCOMPARE(program().waitForExit(), 0);
        if (readOnly) {
            QCOMPARE(entries(xdg), QStringList{});
            QVERIFY(
                QFile::setPermissions(xdg, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        } else {
            QCOMPARE(readFile(QDir(xdg).filePath("grudgebox")), QByteArray("mine"));
        }
        QCOMPARE(entries(session().home()), QStringList{});
    }

private:
    void setConfigHome(const QString& value)
    {
        QProcessEnvironment environment = session().environment();
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        if (!value.isNull())
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                               QString(value).replace(u'@', root()));
        program().setEnvironment(environment);
    }

    // The session's own folder, which holds the home folder and the working directory.
    QString root() const { return QDir::cleanPath(session().filePath(QStringLiteral("."))); }

    QString place(const QString& path) const
    {
        return QString(path).replace(u'~', session().home()).replace(u'@', root());
    }

    // The menu entry's command, in the folder a launcher picks: the home folder by default.
    [[nodiscard]] std::optional<WindowId> menuStart(const QString& folder = {})
    {
        return startAndWaitForMain(m_exec, folder.isEmpty() ? session().home() : folder);
    }

    QStringList m_exec;  // the menu entry's arguments
};

QTEST_MAIN(TestSettingsPlace)
#include "e2e_settingsplace.moc"

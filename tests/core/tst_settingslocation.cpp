/*
 * Checks where the settings file is looked for, which of two candidate files is read, when two
 * spellings mean one file, and how the private folder is made. The tests work on real files, links
 * and modes below a TestDirectory, and the environment test points HOME into it. EnvironmentValue
 * changes variables of the whole process and puts them back in its destructor, so its objects have
 * to live until the path has been computed. In the tables a null QByteArray means absent, while an
 * empty one means present but empty, and the two must not be mixed up.
 */
#include "core/SettingsLocation.h"
#include "fakes/TestDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

using namespace core;

namespace {

// Two complete four-line files that differ in every line, so a comparison shows which one was
// kept.
const QByteArray Old = "1005\r\n150\r\n1\r\n1\r\n";
const QByteArray Kept = "30\r\n60\r\n0\r\n0\r\n";

// Sets or (for a null value) unsets an environment variable for the life of the object.
class EnvironmentValue {
public:
    // The old state is read in the initialiser list, before the body changes the variable. A null
    // value unsets it, while an empty one sets it to an empty string.
    EnvironmentValue(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_previous(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // m_had decides and not the saved bytes, so a variable that was set but empty comes back set.
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time, perhaps after someone else had changed it.
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    // Only the pointer is kept, so the name has to outlive the object; string literals do.
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

mode_t modeOf(const QString& path)
{
    struct stat status {};
    ::stat(QFile::encodeName(path).constData(), &status);
    // st_mode also holds the file type; the mask leaves the permission, set-id and sticky bits, so
    // a folder's 040700 becomes 0700.
    return status.st_mode & 07777;
}

}  // namespace

class TestSettingsLocation : public QObject {
    Q_OBJECT

private slots:
    void userSettingsFollowTheXdgRules_data()
    {
        QTest::addColumn<QByteArray>("xdgConfigHome");  // null: unset
        QTest::addColumn<QString>("expected");          // below the home folder
        QTest::newRow("unset") << QByteArray() << ".config/grudgebox/GBX.stg";
        QTest::newRow("empty") << QByteArray("") << ".config/grudgebox/GBX.stg";
        // The @ stands for the home folder of the run: with a home of /tmp/h this is /tmp/h/cfg,
        // and the file is expected at /tmp/h/cfg/grudgebox/GBX.stg.
        QTest::newRow("absolute") << QByteArray("@/cfg") << "cfg/grudgebox/GBX.stg";
        QTest::newRow("absolute, trailing slash")
            << QByteArray("@/cfg/") << "cfg/grudgebox/GBX.stg";
        // A value that is not an absolute path is ignored as if unset, so the default .config is
        // used.
        QTest::newRow("relative") << QByteArray("cfg") << ".config/grudgebox/GBX.stg";
        QTest::newRow("relative to here") << QByteArray("./cfg") << ".config/grudgebox/GBX.stg";
        // The shell expands a tilde; in the environment it is just a relative name.
        QTest::newRow("tilde") << QByteArray("~/cfg") << ".config/grudgebox/GBX.stg";
    }
    void userSettingsFollowTheXdgRules()
    {
        QFETCH(QByteArray, xdgConfigHome);
        QFETCH(QString, expected);
        TestDirectory dir;
        const QByteArray home = QFile::encodeName(dir.path());
        const EnvironmentValue homeValue("HOME", home);
        // Null has to reach EnvironmentValue as null to unset the variable. Otherwise a copy is
        // made, because replace changes the array it is called on.
        const EnvironmentValue xdgValue(
            "XDG_CONFIG_HOME",
            xdgConfigHome.isNull() ? QByteArray() : QByteArray(xdgConfigHome).replace('@', home));
        QCOMPARE(userSettingsPath(), dir.filePath(expected));
    }

    // The old file in the home folder and what the new place holds. The old file is read while
    // the new place holds no settings, and is never moved or changed: a start from a shell in
    // the home folder goes on using it.
    void anEarlierVersionsFileIsTakenOver_data()
    {
        QTest::addColumn<QString>("old");      // "file", "link", "folder", "torn" or "none"
        QTest::addColumn<QByteArray>("held");  // by the new place; null: no file there
        QTest::addColumn<bool>("readsOld");
        QTest::newRow("taken over") << "file" << QByteArray() << true;
        QTest::newRow("the new one wins") << "file" << Kept << false;
        QTest::newRow("an empty new one holds nothing") << "file" << QByteArray("") << true;
        // Two of the four lines do not make a settings file, so the old one is read although the
        // new one exists.
        QTest::newRow("a torn new one holds nothing") << "file" << QByteArray("30\r\n60") << true;
        QTest::newRow("through a link") << "link" << QByteArray() << true;
        QTest::newRow("a folder is no file") << "folder" << QByteArray() << false;
        // With neither file usable, reading falls to the new path, the same one that is written.
        QTest::newRow("a torn old one holds nothing") << "torn" << QByteArray() << false;
        QTest::newRow("nothing to take over") << "none" << QByteArray() << false;
    }
    void anEarlierVersionsFileIsTakenOver()
    {
        QFETCH(QString, old);
        QFETCH(QByteArray, held);
        QFETCH(bool, readsOld);
        TestDirectory dir;
        const QString oldPath = dir.filePath("home/GBX.stg");
        const QString newPath = dir.filePath("home/.config/grudgebox/GBX.stg");
        QVERIFY(QDir(dir.path()).mkpath("home"));
        // "none" matches no branch, which leaves the home folder without an old file.
        if (old == u"file") {
            dir.write("home/GBX.stg", Old);
        } else if (old == u"torn") {
            dir.write("home/GBX.stg", "1005\r\n");
        } else if (old == u"link") {
            // The target lies outside the home folder, so the old path itself is only a link.
            dir.write("elsewhere.stg", Old);
            QVERIFY(QFile::link(dir.filePath("elsewhere.stg"), oldPath));
        } else if (old == u"folder") {
            QVERIFY(QDir(dir.path()).mkpath("home/GBX.stg"));
        }
        // An empty but non-null value does create a file, of zero bytes; that is what sets the
        // empty row apart from the first one.
        if (!held.isNull()) {
            QVERIFY(QDir(dir.path()).mkpath("home/.config/grudgebox"));
            dir.write("home/.config/grudgebox/GBX.stg", held);
        }

        const SettingsPaths paths = takeOverSettings(oldPath, newPath);
        QCOMPARE(paths.write, newPath);
        QCOMPARE(paths.read, readsOld ? oldPath : newPath);
        if (old == u"file" || old == u"link")
            QCOMPARE(dir.read("home/GBX.stg"), Old);
        // Nothing is made or changed before the first save.
        QCOMPARE(QFileInfo::exists(newPath), !held.isNull());
        if (!held.isNull())
            QCOMPARE(dir.read("home/.config/grudgebox/GBX.stg"), held);
    }

    // Two spellings and whether they name the same file.
    void canonicalPathsAgreeForTheSameFileOnly_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<bool>("same");
        QTest::newRow("through a linked folder") << "real/GBX.stg"
                                                 << "link/GBX.stg" << true;
        QTest::newRow("with ..") << "real/GBX.stg"
                                 << "real/sub/../GBX.stg" << true;
        // The bare name is resolved against the current folder, so this row holds only while that
        // is the test directory.
        QTest::newRow("bare name and full path") << "GBX.stg"
                                                 << "@/GBX.stg" << true;
        // Qt's canonicalFilePath gives an empty string for a path that does not exist, so the link
        // has to be resolved in the part that does exist and the rest kept.
        QTest::newRow("a folder not made yet, through a link") << "real/new/GBX.stg"
                                                               << "link/new/GBX.stg" << true;
        QTest::newRow("another folder") << "real/GBX.stg"
                                        << "other/GBX.stg" << false;
        // Guards the opposite case: two missing files must not compare equal merely because
        // neither can be resolved.
        QTest::newRow("another folder not made yet") << "real/new/GBX.stg"
                                                     << "real/newer/GBX.stg" << false;
    }
    void canonicalPathsAgreeForTheSameFileOnly()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(bool, same);
        TestDirectory dir;
        QVERIFY(QDir(dir.path()).mkpath("real/sub"));
        QVERIFY(QDir(dir.path()).mkpath("other"));
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        dir.write("real/GBX.stg", Old);
        dir.write("other/GBX.stg", Old);
        // The temporary folder may itself be reached through a link, so its resolved form is used
        // for the prefix check below.
        const QString root = QFileInfo(dir.path()).canonicalFilePath();
        const QString a = canonicalPath(QString(first).replace(u'@', root));
        const QString b = canonicalPath(QString(second).replace(u'@', root));
        QCOMPARE(a == b, same);
        // Equality alone would also hold for two empty or equally wrong answers, so the first path
        // must lie below the root with the link resolved.
        QVERIFY2(a.startsWith(root + u'/') && !a.contains(u"/link/"), qPrintable(a));
    }

    void aFolderInTheWayIsNamed_data()
    {
        QTest::addColumn<QString>("file");    // made a file
        QTest::addColumn<QString>("folder");  // asked for
        QTest::newRow("the folder itself") << "cfg"
                                           << "cfg";
        QTest::newRow("a parent") << "cfg"
                                  << "cfg/grudgebox";
    }
    // A plain file at cfg blocks both a folder of that name and any folder below it. The call has
    // to fail, name the path, and leave the file's bytes as they were.
    void aFolderInTheWayIsNamed()
    {
        QFETCH(QString, file);
        QFETCH(QString, folder);
        TestDirectory dir;
        dir.write(file, "not a folder");
        const WriteResult result = makePrivateFolder(dir.filePath(folder));
        QVERIFY(!result.ok);
        QVERIFY2(result.error.contains(dir.filePath(file)), qPrintable(result.error));
        QCOMPARE(dir.read(file), QByteArray("not a folder"));
    }

    void anExistingFolderKeepsItsMode()
    {
        TestDirectory dir;
        QVERIFY(QDir(dir.path()).mkdir("shared"));
        // 0705 is set explicitly so that the umask plays no part. It differs from the 0700
        // expected of the new folder, so a mode applied to the parent as well would show.
        QVERIFY(QFile::setPermissions(dir.filePath("shared"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadOther | QFile::ExeOther));
        QVERIFY(makePrivateFolder(dir.filePath("shared/grudgebox")).ok);
        QCOMPARE(modeOf(dir.filePath("shared")), mode_t(0705));
        QCOMPARE(modeOf(dir.filePath("shared/grudgebox")), mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"

// Where one program per settings file keeps its lock and socket, and that no one else can steer
// it: without XDG_RUNTIME_DIR or with a runtime folder it may not write, two starts still meet
// in a private folder of the user's own; a folder, lock or socket of another user, or a link
// in their place, is never obeyed, and the program runs and says so; a copy that hangs is told
// in a window. The window manager has no hand in any of it: openbox only.
#include "E2ETestBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

using namespace gbx::e2e;

namespace {

// Another user: no one on this machine has this uid.
constexpr uid_t OtherUid = 4711;

struct Place {
    uid_t owner = 0;
    mode_t mode = 0;  // permission bits
    bool isLink = false;
};

std::optional<Place> placeOf(const QString& path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return Place{status.st_uid, mode_t(status.st_mode & 07777), S_ISLNK(status.st_mode)};
}

bool changeOwner(const QString& path, uid_t uid)
{
    return ::chown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

bool changeMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

// What the lock and socket are called, for the settings file `settings`: the hash of its
// canonical path keeps the name short enough for a socket.
QString lockName(const QString& settings, uid_t uid = ::getuid())
{
    const QString canonical = QFileInfo(QFileInfo(settings).path()).canonicalFilePath() + u'/' +
                              QFileInfo(settings).fileName();
    const QByteArray hash =
        QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("grudgebox-%1-%2").arg(uid).arg(QLatin1StringView(hash.left(32)));
}

// Every file below `folder`, links included, by their paths relative to it.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    const QDir root(folder);
    for (const QFileInfo& entry : root.entryInfoList(QDir::AllEntries | QDir::System |
                                                     QDir::Hidden | QDir::NoDotAndDotDot)) {
        files << entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            for (const QString& inner : filesBelow(entry.filePath()))
                files << entry.fileName() + u'/' + inner;
        }
    }
    return files;
}

}  // namespace

class TestLockPlace : public E2ETestBase {
    Q_OBJECT

public:
    TestLockPlace() : E2ETestBase({Service::X11}) {}

private slots:
    void init()
    {
        GBX_E2E_BASE(init);
        // The shared temporary folder of this session, as /tmp is the machine's.
        QVERIFY(QDir().mkpath(temporary()));
        QVERIFY(changeMode(temporary(), 01777));
    }

    // The folder the lock goes to when the runtime folder cannot be used; for the user who
    // runs the program (`uid`), which for the second row is not the test's.
    void twoStartsMeetInAPrivateFolderWithoutAUsableRuntimeFolder_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::addColumn<bool>("asOtherUser");
        QTest::newRow("no XDG_RUNTIME_DIR") << false << false;
        QTest::newRow("a runtime folder it may not write (0500)") << true << true;
    }
    void twoStartsMeetInAPrivateFolderWithoutAUsableRuntimeFolder()
    {
        QFETCH(bool, runtimeFolder);
        QFETCH(bool, asOtherUser);
        if (asOtherUser && ::getuid() != 0)
            QSKIP("starting the program as another user takes root");
        const uid_t uid = asOtherUser ? OtherUid : ::getuid();
        QProcessEnvironment environment = placeEnvironment();
        if (runtimeFolder) {
            const QString runtime = session().filePath("run");
            QVERIFY(QDir().mkpath(runtime));
            QVERIFY(changeOwner(runtime, uid));
            QVERIFY(changeMode(runtime, 0500));
            environment.insert("XDG_RUNTIME_DIR", runtime);
        } else {
            environment.remove("XDG_RUNTIME_DIR");
        }
        if (asOtherUser)
            QVERIFY(handSessionTo(uid));

        ProgramUnderTest first(environment);
        ProgramUnderTest second(environment);
        if (asOtherUser) {
            runAs(first, uid);
            runAs(second, uid);
        }
        QVERIFY2(first.start({}, session().workingDirectory()), qPrintable(first.errorString()));
        const auto main = first.waitForWindow(MainTitle);
        QVERIFY2(main, qPrintable(first.errorString()));
        QVERIFY2(waitForListener(uid), qPrintable(errorString()));
        QVERIFY2(second.start({}, session().workingDirectory()), qPrintable(second.errorString()));
        QCOMPARE(second.waitForExit(), 0);
        QCOMPARE(display().countWindowsTitled(MainTitle), 1);
        QVERIFY2(display().waitUntilActive(*main), qPrintable(display().errorString()));

        // Nothing of the program's in the shared folder itself: lock and socket are in the
        // user's private folder there.
        QCOMPARE(QDir(temporary()).entryList({"grudgebox-*"}, QDir::AllEntries | QDir::System),
                 QStringList());
        const QStringList files = filesBelow(temporary());
        const auto lock = std::ranges::find_if(
            files, [&](const QString& file) { return file.endsWith(u'/' + lockFile(uid)); });
        QVERIFY2(lock != files.end(), qPrintable(files.join(u' ')));
        const QString folder = QFileInfo(QDir(temporary()).filePath(*lock)).path();
        QCOMPARE(QFileInfo(folder).path(), temporary());
        const auto place = placeOf(folder);
        QVERIFY(place);
        QVERIFY(!place->isLink);
        QCOMPARE(place->owner, uid);
        QCOMPARE(place->mode, mode_t(0700));
        QCOMPARE(saysItRunsUnguarded(first), 0);
        QVERIFY(display().key(*main, "alt+x"));
        QCOMPARE(first.waitForExit(), 0);
    }

    // Another user who makes the lock's folder first, or answers on the socket, and says
    // "done" to every start: the program comes up all the same, says once why it cannot keep
    // to one copy, and the other user learns nothing of its launch.
    void anotherUsersLockOrSocketIsNeverObeyed_data()
    {
        QTest::addColumn<bool>("runtimeFolder");
        QTest::newRow("the private folder, made first by another user") << false;
        QTest::newRow("a socket in the runtime folder, answered by another user") << true;
    }
    void anotherUsersLockOrSocketIsNeverObeyed()
    {
        QFETCH(bool, runtimeFolder);
        if (::getuid() != 0)
            QSKIP("playing another user takes root");
        QProcessEnvironment environment = placeEnvironment();
        QString folder = environment.value("XDG_RUNTIME_DIR");
        if (!runtimeFolder) {
            folder = privateFolder();
            environment.remove("XDG_RUNTIME_DIR");
            QVERIFY(openSession());
        }
        const QString received = session().filePath("received");
        QProcess other;
        QStringList arguments{QDir(folder).filePath(lockName(session().settingsPath())), received,
                              QStringLiteral("--uid=%1").arg(OtherUid)};
        if (runtimeFolder)
            arguments << "--files-as-caller";
        other.start(qEnvironmentVariable("GBX_FOREIGN_COPY"), arguments);
        QByteArray said;
        QTRY_VERIFY2_WITH_TIMEOUT((said += other.readAllStandardOutput()).contains("ready\n"),
                                  qPrintable(other.readAllStandardError()), 10000);

        program().setEnvironment(environment);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QCOMPARE(QFile(received).size(), 0);
        QVERIFY(display().key(*main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(saysItRunsUnguarded(program()), 1);
        other.kill();
        other.waitForFinished();
    }

    // A link planted in place of the private folder or of the lock: the program makes nothing
    // where it points, runs, and says why it cannot keep to one copy.
    void aLinkInTheLocksPlaceIsNeverFollowed_data()
    {
        QTest::addColumn<bool>("inPlaceOfTheFolder");
        QTest::newRow("in place of the private folder") << true;
        QTest::newRow("in place of the lock in the runtime folder") << false;
    }
    void aLinkInTheLocksPlaceIsNeverFollowed()
    {
        QFETCH(bool, inPlaceOfTheFolder);
        QProcessEnvironment environment = placeEnvironment();
        const QString target = session().filePath("target");
        QVERIFY(QDir().mkpath(target));
        if (inPlaceOfTheFolder) {
            environment.remove("XDG_RUNTIME_DIR");
            QVERIFY(QFile::link(target, privateFolder()));
        } else {
            QVERIFY(QFile::link(QDir(target).filePath("planted"),
                                QDir(environment.value("XDG_RUNTIME_DIR")).filePath(lockFile())));
        }

        program().setEnvironment(environment);
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY(display().key(*main, "alt+x"));
        QCOMPARE(program().waitForExit(), 0);
        QCOMPARE(filesBelow(target), QStringList());
        QCOMPARE(saysItRunsUnguarded(program()), 1);
    }

    // The first copy stopped (SIGSTOP): a start from the menu does not vanish but says in a
    // window that the copy with this settings file does not respond, and ends with a failure
    // once the user has read it.
    void aHungCopyIsToldInAWindow()
    {
        const auto main = startAndWaitForMain();
        QVERIFY2(main, qPrintable(errorString()));
        QVERIFY2(waitForListener(), qPrintable(errorString()));
        const auto first = pid_t(program().processId());
        QCOMPARE(::kill(first, SIGSTOP), 0);

        ProgramUnderTest second(session().environment());
        QVERIFY2(second.start({}, session().workingDirectory()), qPrintable(second.errorString()));
        const auto told = second.waitForWindow(MainTitle);
        const bool resumed = ::kill(first, SIGCONT) == 0;
        QVERIFY2(told, qPrintable(second.errorString()));
        QVERIFY(resumed);
        QVERIFY2(display().key(*told, "Return"), qPrintable(display().errorString()));
        const auto exitCode = second.waitForExit();
        QVERIFY2(exitCode, qPrintable(second.errorString()));
        QVERIFY(*exitCode != 0);
        QCOMPARE(display().countWindowsTitled(MainTitle), 1);
    }

private:
    QString temporary() const { return session().filePath("tmp"); }
    QString lockFile(uid_t uid = ::getuid()) const
    {
        return lockName(session().settingsPath(), uid) + ".lock";
    }
    QString privateFolder() const
    {
        const passwd* user = ::getpwuid(::getuid());
        return QDir(temporary())
            .filePath(QStringLiteral("runtime-") +
                      QString::fromLocal8Bit(user ? user->pw_name : "root"));
    }

    // The session's environment with the session's own shared temporary folder.
    QProcessEnvironment placeEnvironment() const
    {
        QProcessEnvironment environment = session().environment();
        environment.insert("TMPDIR", temporary());
        return environment;
    }

    // Lets another user reach the session's folders.
    [[nodiscard]] bool openSession()
    {
        return changeMode(QFileInfo(session().filePath("tmp")).path(), 0711);
    }

    // The session's folders to `uid`, so that the program can run as that user.
    [[nodiscard]] bool handSessionTo(uid_t uid)
    {
        const bool handed = openSession() && changeOwner(session().home(), uid) &&
                            changeOwner(session().workingDirectory(), uid);
        if (!handed)
            setErrorString(QStringLiteral("cannot hand the session to %1").arg(uid));
        return handed;
    }

    static void runAs(ProgramUnderTest& program, uid_t uid)
    {
        const QString id = QString::number(uid);
        program.runThrough(
            {QStringLiteral("setpriv"), "--reuid=" + id, "--regid=" + id, "--clear-groups"});
    }

    // Until the running copy listens for later starts, a start waits for it.
    [[nodiscard]] bool waitForListener(uid_t uid = ::getuid())
    {
        const QString socket = lockName(session().settingsPath(), uid);
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired()) {
            for (const QString& file : filesBelow(session().filePath(QString())))
                if (file.endsWith(socket))
                    return true;
            QTest::qWait(50);
        }
        setErrorString(QStringLiteral("no socket for later starts within 10 s"));
        return false;
    }

    // How often the program said that it cannot keep to one copy.
    static int saysItRunsUnguarded(const ProgramUnderTest& program)
    {
        return int(program.standardError().count(QStringLiteral("cannot keep to one copy")));
    }
};

QTEST_MAIN(TestLockPlace)
#include "e2e_lockplace.moc"

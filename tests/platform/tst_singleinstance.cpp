// One program per settings file: where the lock goes, what a claim comes to (taken, handed
// over, no answer, unguarded), and that the running program reads a hand-over without
// waiting for it. Two SingleInstance objects in one process stand for two starts: the lock is
// held per open file, so they exclude each other as two processes do.
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <future>
#include <iterator>
#include <memory>

using namespace std::chrono_literals;
using platform::SingleInstance;
using Claim = SingleInstance::Claim;

namespace {

constexpr uid_t OtherUid = 4711;
const platform::HandOverWaits QuickWaits{300ms, 10ms, 300ms};

bool changeMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool changeOwner(const QString& path, uid_t uid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, uid) == 0;
}

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

QStringList entries(const QString& folder, QDir::Filters filters = QDir::AllEntries)
{
    return QDir(folder).entryList(filters | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A later start that connects and then says nothing.
int connectSilently(const QString& socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::ranges::copy(path, std::begin(address.sun_path));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // NOLINTNEXTLINE(*-reinterpret-cast)
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT

private:
    // The machine's temporary folder: the tests point TMPDIR elsewhere.
    const QString m_machineTemporary = QDir::tempPath();
    std::unique_ptr<QTemporaryDir> m_dir;

    QString path(const QString& name) const { return m_dir->filePath(name); }
    QString runtime() const { return path(QStringLiteral("run")); }
    QString temporary() const { return path(QStringLiteral("tmp")); }
    QString privateFolder() const
    {
        const passwd* user = ::getpwuid(::geteuid());
        return QDir(temporary())
            .filePath(QStringLiteral("runtime-") +
                      QString::fromLocal8Bit(user ? user->pw_name : ""));
    }
    static QString file() { return QStringLiteral("/home/someone/GBX.stg"); }

    // The one socket in `folder`, once the running program listens.
    QString socketIn(const QString& folder) const
    {
        const QStringList sockets = entries(folder, QDir::System);
        return sockets.size() == 1 ? QDir(folder).filePath(sockets.front()) : QString();
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>(m_machineTemporary +
                                                QStringLiteral("/tst_singleinstance-XXXXXX"));
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(runtime()));
        QVERIFY(changeMode(runtime(), 0700));
        QVERIFY(QDir().mkpath(temporary()));
        QVERIFY(changeMode(temporary(), 01777));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime()));
        qputenv("TMPDIR", QFile::encodeName(temporary()));
    }

    // What the runtime folder is; whether the lock goes there, or else to the user's private
    // folder in the temporary folder.
    void theLockGoesWhereNoOtherUserCanWrite_data()
    {
        QTest::addColumn<QString>("runtimeFolder");
        QTest::addColumn<bool>("inRuntime");
        QTest::newRow("the user's own") << "run" << true;
        QTest::newRow("unset") << "<unset>" << false;
        QTest::newRow("relative") << "relative" << false;
        QTest::newRow("writable by the group") << "group" << false;
        QTest::newRow("a link to the user's own") << "link" << false;
        QTest::newRow("another user's") << "other" << false;
        QTest::newRow("too long for a socket") << "long" << false;
    }
    void theLockGoesWhereNoOtherUserCanWrite()
    {
        QFETCH(QString, runtimeFolder);
        QFETCH(bool, inRuntime);
        if (runtimeFolder == u"other" && ::geteuid() != 0)
            QSKIP("giving a folder to another user takes root");
        if (runtimeFolder == u"<unset>") {
            qunsetenv("XDG_RUNTIME_DIR");
        } else if (runtimeFolder == u"relative") {
            qputenv("XDG_RUNTIME_DIR", "run");
        } else if (runtimeFolder == u"group") {
            QVERIFY(changeMode(runtime(), 0770));
        } else if (runtimeFolder == u"link") {
            const QString link = path("link");
            QVERIFY(QFile::link(runtime(), link));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(link));
        } else if (runtimeFolder == u"other") {
            QVERIFY(changeOwner(runtime(), OtherUid));
        } else if (runtimeFolder == u"long") {
            const QString deep = runtime() + u'/' + QString(100, u'x');
            QVERIFY(QDir().mkpath(deep));
            QVERIFY(changeMode(deep, 0700));
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
        }

        SingleInstance first(file(), QuickWaits);
        QVERIFY2(first.claim({}) == Claim::Taken, qPrintable(first.errorString()));
        const QString expected = inRuntime ? runtime() : privateFolder();
        QCOMPARE(entries(expected, QDir::Files).size(), 1);  // the lock
        QCOMPARE(entries(inRuntime ? temporary() : runtime(), QDir::Files), QStringList());
        if (!inRuntime)
            QCOMPARE(modeOf(privateFolder()), mode_t(0700));

        // A second start with the same environment meets the first.
        SingleInstance second(file(), QuickWaits);
        QCOMPARE(second.claim({}), Claim::NoAnswer);
    }

    // No place to be trusted: the start runs, says why, and makes nothing through a link.
    void withoutASafePlaceTheStartRunsUnguarded_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::newRow("the private folder is a link") << "folder link";
        QTest::newRow("the private folder is open to others") << "folder open";
        QTest::newRow("the private folder is another user's") << "folder other";
        QTest::newRow("the lock is a link") << "lock link";
        QTest::newRow("the lock is a folder") << "lock folder";
        QTest::newRow("the lock is another user's") << "lock other";
    }
    void withoutASafePlaceTheStartRunsUnguarded()
    {
        QFETCH(QString, planted);
        if (planted.endsWith(u"other") && ::geteuid() != 0)
            QSKIP("giving a file to another user takes root");
        qunsetenv("XDG_RUNTIME_DIR");
        const QString target = path("target");
        QVERIFY(QDir().mkpath(target));
        QVERIFY(changeMode(target, 0700));
        if (planted == u"folder link") {
            QVERIFY(QFile::link(target, privateFolder()));
        } else {
            QVERIFY(QDir().mkpath(privateFolder()));
            QVERIFY(changeMode(privateFolder(), planted == u"folder open" ? 0755 : 0700));
            if (planted == u"folder other")
                QVERIFY(changeOwner(privateFolder(), OtherUid));
        }
        if (planted.startsWith(u"lock")) {
            // Which name the lock has shows once a start has taken it.
            {
                SingleInstance probe(file(), QuickWaits);
                QVERIFY2(probe.claim({}) == Claim::Taken, qPrintable(probe.errorString()));
            }
            const QStringList made = entries(privateFolder(), QDir::Files);
            QCOMPARE(made.size(), 1);
            const QString lock = QDir(privateFolder()).filePath(made.front());
            QVERIFY(QFile::remove(lock));
            if (planted == u"lock link") {
                QVERIFY(QFile::link(QDir(target).filePath("made"), lock));
            } else if (planted == u"lock folder") {
                QVERIFY(QDir().mkdir(lock));
            } else {
                QFile other(lock);
                QVERIFY(other.open(QIODevice::WriteOnly));
                QVERIFY(changeOwner(lock, OtherUid));
            }
        }

        SingleInstance start(file(), QuickWaits);
        QCOMPARE(start.claim({}), Claim::Unguarded);
        QVERIFY(!start.errorString().isEmpty());
        QCOMPARE(entries(target), QStringList());
    }

    // The running program listens once its window is up: a later start hands it its tokens
    // and ends; a start while it does not answer gives up after the wait; once it has ended,
    // the next start runs.
    void aClaimIsTakenHandedOverOrUnanswered()
    {
        auto first = std::make_unique<SingleInstance>(file(), QuickWaits);
        QCOMPARE(first->claim({}), Claim::Taken);

        SingleInstance early(file(), QuickWaits);
        QCOMPARE(early.claim({}), Claim::NoAnswer);

        QWidget window;
        window.show();
        first->listen(window);
        qunsetenv("XDG_ACTIVATION_TOKEN");
        auto later = std::async(std::launch::async, [] {
            SingleInstance start(file(), QuickWaits);
            return start.claim({"", "token-of-the-later-start"});
        });
        QTRY_VERIFY_WITH_TIMEOUT(later.wait_for(0s) == std::future_status::ready, 10000);
        QCOMPARE(later.get(), Claim::HandedOver);
        // Outside X11 the token goes to Qt's platform for the activation request.
        QCOMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("token-of-the-later-start"));

        first.reset();
        SingleInstance next(file(), QuickWaits);
        QCOMPARE(next.claim({}), Claim::Taken);
    }

    // A start that connects and says nothing does not hold up the running program: while
    // the program would still wait for its line, the next start is answered.
    void aSilentStartHoldsNothingUp()
    {
        SingleInstance first(file(), platform::HandOverWaits{2s, 10ms, 60s});
        QCOMPARE(first.claim({}), Claim::Taken);
        QWidget window;
        window.show();
        first.listen(window);
        const QString socket = socketIn(runtime());
        QVERIFY(!socket.isEmpty());
        const int silent = connectSilently(socket);
        QVERIFY(silent >= 0);
        QTest::qWait(100);  // the running program has taken the call

        auto later = std::async(std::launch::async, [] {
            SingleInstance start(file(), platform::HandOverWaits{});
            return start.claim({});
        });
        QTRY_VERIFY_WITH_TIMEOUT(later.wait_for(0s) == std::future_status::ready, 10000);
        QCOMPARE(later.get(), Claim::HandedOver);
        ::close(silent);
    }

    // The silent start is let go after the running program's wait: it reads the end of the
    // connection.
    void aSilentStartIsLetGo()
    {
        SingleInstance first(file(), QuickWaits);
        QCOMPARE(first.claim({}), Claim::Taken);
        QWidget window;
        window.show();
        first.listen(window);
        const int silent = connectSilently(socketIn(runtime()));
        QVERIFY(silent >= 0);
        std::array<char, 8> buffer{};
        QTRY_COMPARE_WITH_TIMEOUT(::recv(silent, buffer.data(), buffer.size(), MSG_DONTWAIT),
                                  ssize_t(0), 5000);
        ::close(silent);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

#include "core/TextFile.h"
#include "fakes/TestDirectory.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>
#include <thread>

using namespace core;

namespace {

// Stands in for a writer that comes along later: should a read block on the
// FIFO, this frees it after a second by sending four good lines, so the test
// fails on what was read instead of hanging.
class LateFifoWriter {
public:
    explicit LateFifoWriter(const QString& path)
        : m_thread([path = QFile::encodeName(path)] {
              std::this_thread::sleep_for(std::chrono::seconds(1));
              const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd < 0)
                  return;  // no reader waits: nothing blocked
              const QByteArray lines = "1\r\n2\r\n3\r\n4\r\n";
              [[maybe_unused]] const auto written = ::write(fd, lines.constData(), lines.size());
              ::close(fd);
          })
    {
    }
    ~LateFifoWriter() { m_thread.join(); }
    LateFifoWriter(const LateFifoWriter&) = delete;
    LateFifoWriter& operator=(const LateFifoWriter&) = delete;

private:
    std::thread m_thread;
};

// Puts something other than a regular file at dir/name.
bool makeNonFile(const TestDirectory& dir, const QString& name, const QString& kind)
{
    const QByteArray path = QFile::encodeName(dir.filePath(name));
    if (kind == "folder")
        return QDir(dir.path()).mkdir(name);
    if (kind == "FIFO")
        return ::mkfifo(path.constData(), 0600) == 0;
    return QFile::link(kind, dir.filePath(name));  // a device, through a link
}

// Writes past `bytes` fail with EFBIG, as they would on a full disk or over a quota, for the
// life of the object. The signal the kernel sends with it is ignored, as a program that handles
// its write errors does.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_handler)(int) = nullptr;
};

// Root writes into any folder; without this capability it obeys the folder's mode bits, as a
// user does. The permitted set keeps it, so it comes back when the object goes.
class WithoutOverride {
public:
    WithoutOverride() { setOverride(false); }
    ~WithoutOverride() { setOverride(true); }
    WithoutOverride(const WithoutOverride&) = delete;
    WithoutOverride& operator=(const WithoutOverride&) = delete;

private:
    static void setOverride(bool on)
    {
        if (::geteuid() != 0)
            return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> data{};
        ::syscall(SYS_capget, &header, data.data());  // NOLINT(*-pro-type-vararg)
        constexpr auto Override = 1U << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | Override : data[0].effective & ~Override;
        ::syscall(SYS_capset, &header, data.data());  // NOLINT(*-pro-type-vararg)
    }
};

}  // namespace

class TestTextFile : public QObject {
    Q_OBJECT

private slots:
    void splitsAtEveryLineEnd_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"};
        QTest::newRow("lone CR") << QByteArray("a\rb\r") << QStringList{"a", "b"};
        QTest::newRow("lone LF") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("last line open") << QByteArray("a\r\nb") << QStringList{"a", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\r\n") << QStringList{"", ""};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
        QTest::newRow("nothing") << QByteArray() << QStringList{};
    }
    void splitsAtEveryLineEnd()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(data), lines);
    }

    void readsOnlyTheFirstLinesEachBounded_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("lines");
        const QByteArray four = "1\r\n2\r\n3\r\n4\r\n";
        QTest::newRow("short file") << QByteArray("1\r\n2") << QStringList{"1", "2"};
        QTest::newRow("lines after the fourth") << four + "5\r\n6\r\n"
                                                << QStringList{"1", "2", "3", "4"};
        QTest::newRow("megabytes after the fourth")
            << four + QByteArray(30 << 20, 'x') << QStringList{"1", "2", "3", "4"};
        QTest::newRow("a long line reads as its first part")
            << QByteArray(5000, 'a') + "\r\n2\r\n3\r\n4\r\n"
            << QStringList{QString(4096, u'a'), "2", "3", "4"};
        // Nothing past the first MaxReadBytes is looked at, however the lines run.
        QTest::newRow("lines beyond the read")
            << QByteArray(MaxReadBytes + 10, 'a') + "\r\n2\r\n3\r\n4\r\n"
            << QStringList{QString(4096, u'a')};
    }
    void readsOnlyTheFirstLinesEachBounded()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, lines);
        TestDirectory dir;
        dir.write("f.txt", data);
        QCOMPARE(readTextLines("f.txt", 4, 4096), lines);
    }

    void whatIsNoFileReadsAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("FIFO without a writer") << "FIFO";
        QTest::newRow("link to an endless device") << "/dev/zero";
    }
    void whatIsNoFileReadsAsMissing()
    {
        QFETCH(QString, kind);
        TestDirectory dir;
        QVERIFY(makeNonFile(dir, "f.txt", kind));
        std::optional<LateFifoWriter> writer;
        if (kind == "FIFO")
            writer.emplace(dir.filePath("f.txt"));
        QCOMPARE(readTextLines("f.txt", 4, 4096), std::nullopt);
    }

    void replacesTheWholeFile()
    {
        TestDirectory dir;
        dir.write("f.txt", "old1\r\nold2\r\nold3\r\nold4\r\nold5\r\n");
        const WriteResult result = replaceTextLines("f.txt", {"1", "-2"});
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(dir.read("f.txt"), QByteArray("1\r\n-2\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.txt"});
    }

    // However the new bytes fail to reach the disk, the old file stays byte for byte and the
    // caller learns why. In a folder that takes no new file the rewrite goes in place, and must
    // not cut the old bytes before the new ones have room.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QByteArray>("old");
        const QByteArray settings = "2250\r\n4500\r\n0\r\n1\r\n";
        QTest::newRow("replaced beside") << true << settings;
        QTest::newRow("replaced beside, from nothing") << true << QByteArray();
        QTest::newRow("rewritten in place") << false << settings;
        QTest::newRow("rewritten in place, longer than the new") << false << settings + settings;
    }
    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(bool, folderWritable);
        QFETCH(QByteArray, old);
        TestDirectory dir;
        dir.write("f.txt", old);
        const QStringList lines{"11111111", "22222222", "3", "0"};
        WriteResult result;
        {
            const WithoutOverride user;
            if (!folderWritable)
                QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            // Room for the old bytes and one more, never for the new ones beside them.
            const FileSizeLimit limit(rlim_t(old.size()) + 1);
            result = replaceTextLines("f.txt", lines);
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.error, qt_error_string(EFBIG));
        QCOMPARE(dir.read("f.txt"), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.txt"});
        // Once there is room, the same call saves.
        QVERIFY(replaceTextLines("f.txt", lines).ok);
        QCOMPARE(dir.read("f.txt"), joinLines(lines));
    }

    void rewritesInPlaceWhereTheFolderTakesNoNewFile_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("shorter") << QByteArray("1\r\n");
        QTest::newRow("longer") << QByteArray(300, 'x');
    }
    void rewritesInPlaceWhereTheFolderTakesNoNewFile()
    {
        QFETCH(QByteArray, old);
        TestDirectory dir;
        dir.write("f.txt", old);
        const WithoutOverride user;
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        const WriteResult result = replaceTextLines("f.txt", {"1", "-2"});
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(dir.read("f.txt"), QByteArray("1\r\n-2\r\n"));
    }

    void leavesAReadOnlyFileAlone()
    {
        TestDirectory dir;
        dir.write("f.txt", "kept\r\n");
        QFile::setPermissions(dir.filePath("f.txt"), QFile::ReadOwner | QFile::ReadUser);
        const WriteResult result = replaceTextLines("f.txt", {"new"});
        QVERIFY(!result.ok);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(dir.read("f.txt"), QByteArray("kept\r\n"));
    }

    // Never written into, never replaced: the error says what stands there.
    void leavesWhatIsNoFileAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("folder") << "folder"
                                << "It is a folder, not a file.";
        QTest::newRow("FIFO") << "FIFO"
                              << "It is a named pipe, not a file.";
    }
    void leavesWhatIsNoFileAlone()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        TestDirectory dir;
        QVERIFY(makeNonFile(dir, "f.txt", kind));
        const WriteResult result = replaceTextLines("f.txt", {"new"});
        QVERIFY(!result.ok);
        QCOMPARE(result.error, error);
        struct stat status {};
        QCOMPARE(::lstat(QFile::encodeName(dir.filePath("f.txt")).constData(), &status), 0);
        QCOMPARE(S_ISDIR(status.st_mode), kind == "folder");
        QCOMPARE(S_ISFIFO(status.st_mode), kind == "FIFO");
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"f.txt"});
    }

    void looksUpNormalFilesOnly_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("present") << "\\gbx20.010"
                                 << "gbx20.010";
        QTest::newRow("missing") << "\\gbx7.010"
                                 << "";
        QTest::newRow("directory") << "\\folder.010"
                                   << "";
        QTest::newRow("hidden") << "\\.gbx3.010"
                                << "";
    }
    void looksUpNormalFilesOnly()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        TestDirectory dir;
        dir.write("gbx20.010", "RIFF");
        dir.write(".gbx3.010", "RIFF");
        QVERIFY(QDir(dir.path()).mkdir("folder.010"));
        QCOMPARE(fileLookup(dir.path() + stored), expected);
    }
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "tst_textfile.moc"

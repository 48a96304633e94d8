// The in-memory registry and the system-information program it names.
#include "platform/Process.h"
#include "platform/Registry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using platform::MemoryRegistry;
using platform::RegKey;
using platform::RegRoot;

namespace {

void makeProgram(const QString& path, bool executable = true)
{
    QFile file(path);
    // qFatal ends the run, whereas a QVERIFY here would only return from this helper and let the
    // test go on without its file.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write("#!/bin/sh\n");
    file.close();
    // The permissions are set outright, so the result does not depend on the umask.
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
}

// The command the registry records for the system-information program, or
// nothing when the key is missing.
std::optional<QString> recordedCommand(MemoryRegistry& registry)
{
    RegKey key = 0;
    if (registry.openKey(RegRoot::LocalMachine, platform::SysInfoKey, key) != platform::RegSuccess)
        return std::nullopt;
    std::array<char, 1024> buffer{};
    // Goes in as the room in the buffer and comes back as the length of the value.
    quint32 size = buffer.size();
    quint32 type = 0;
    const long result = registry.queryValue(key, platform::SysInfoValue, type, buffer.data(), size);
    // Closed before the result is judged, so no return below leaves the key open.
    registry.closeKey(key);
    // A value that is unreadable, of another type or unterminated gives an empty string, which
    // callers can tell from the nullopt of a missing key. The test for size 0 must come before the
    // index, since size is unsigned and size - 1 would wrap round.
    if (result != platform::RegSuccess || type != platform::RegSz || size == 0 ||
        buffer[size - 1] != '\0')
        return QString();
    // Drops the terminating zero, which the stored size counts: a five-letter command has size 6.
    return QString::fromLocal8Bit(buffer.data(), size - 1);
}

}  // namespace

// The first three tests read MemoryRegistry through hand-made entries. The others fill a temporary
// folder with makeProgram, build the registry from that folder and read the command back.
class TestRegistry : public QObject {
    Q_OBJECT

private slots:
    void namesMatchRegardlessOfCase();
    void largeValueReportsItsSizeAndLeavesTheBuffer();
    void closedKeyCannotBeRead();
    void namesFirstInstalledSysInfoProgram_data();
    void namesFirstInstalledSysInfoProgram();
    void quotesProgramPathWithBlanks();
};

void TestRegistry::namesMatchRegardlessOfCase()
{
    MemoryRegistry registry({{"SOFTWARE\\Tools", "Path", platform::RegSz, "abc"}});
    RegKey key = 0;
    QCOMPARE(registry.openKey(RegRoot::LocalMachine, "software\\TOOLS", key), platform::RegSuccess);
    std::array<char, 8> buffer{};
    quint32 size = buffer.size();
    quint32 type = 0;
    QCOMPARE(registry.queryValue(key, "PATH", type, buffer.data(), size), platform::RegSuccess);
    // The bytes come back as they were given: size is 3, with no terminating zero added even for a
    // RegSz value.
    QCOMPARE(QByteArray(buffer.data(), size), QByteArray("abc"));
    QCOMPARE(type, quint32(platform::RegSz));
    QCOMPARE(registry.queryValue(key, "Other", type, buffer.data(), size),
             platform::RegFileNotFound);
    // The failed lookup of a value has not closed the key.
    QCOMPARE(registry.openKeyCount(), 1);
    registry.closeKey(key);
    QCOMPARE(registry.openKeyCount(), 0);
    // A key opens only by its whole path; being the parent of SOFTWARE\Tools does not make
    // SOFTWARE a key.
    QCOMPARE(registry.openKey(RegRoot::LocalMachine, "SOFTWARE", key), platform::RegFileNotFound);
}

void TestRegistry::largeValueReportsItsSizeAndLeavesTheBuffer()
{
    MemoryRegistry registry({{"K", "V", platform::RegBinary, QByteArray(20, 'x')}});
    RegKey key = 0;
    QCOMPARE(registry.openKey(RegRoot::LocalMachine, "K", key), platform::RegSuccess);
    std::array<char, 8> buffer{};
    quint32 size = buffer.size();
    quint32 type = 0;
    // The value has 20 bytes and the buffer 8, so size changes from 8 to 20 and tells the caller
    // how much room to provide. The buffer must stay all zeros, without even the first 8 bytes
    // copied.
    QCOMPARE(registry.queryValue(key, "V", type, buffer.data(), size), platform::RegMoreData);
    QCOMPARE(size, quint32(20));
    QCOMPARE(QByteArray(buffer.data(), buffer.size()), QByteArray(8, '\0'));
    registry.closeKey(key);
}

void TestRegistry::closedKeyCannotBeRead()
{
    MemoryRegistry registry({{"K", "V", platform::RegSz, "x"}});
    RegKey key = 0;
    QCOMPARE(registry.openKey(RegRoot::LocalMachine, "K", key), platform::RegSuccess);
    registry.closeKey(key);
    std::array<char, 8> buffer{};
    quint32 size = buffer.size();
    quint32 type = 0;
    // The value still exists and the buffer is large enough, so the refusal can only come from the
    // closed handle.
    QCOMPARE(registry.queryValue(key, "V", type, buffer.data(), size), platform::RegInvalidHandle);
}

void TestRegistry::namesFirstInstalledSysInfoProgram_data()
{
    // Names in the first column become executable files, those in the second files without the
    // execute bit. An empty command means that the key itself must be missing.
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QString>("command");  // %1 stands for the directory

    QTest::newRow("none installed") << QStringList() << QStringList() << QString();
    QTest::newRow("only a file that cannot run")
        << QStringList() << QStringList{"hardinfo"} << QString();
    QTest::newRow("stand-alone") << QStringList{"hardinfo"} << QStringList() << "%1/hardinfo";
    // The expected program is listed last, so it is also created last: the choice follows a fixed
    // preference, not the order in which the files were made.
    QTest::newRow("KDE before the stand-alone one")
        << QStringList{"hardinfo", "kinfocenter"} << QStringList() << "%1/kinfocenter";
    QTest::newRow("GNOME opens its overview page")
        << QStringList{"gnome-control-center"} << QStringList()
        << "%1/gnome-control-center info-overview";
    QTest::newRow("Xfce") << QStringList{"xfce4-about"} << QStringList() << "%1/xfce4-about";
}

void TestRegistry::namesFirstInstalledSysInfoProgram()
{
    QFETCH(QStringList, installed);
    QFETCH(QStringList, notExecutable);
    QFETCH(QString, command);
    QTemporaryDir dir;
    for (const QString& name : installed)
        makeProgram(dir.filePath(name));
    for (const QString& name : notExecutable)
        makeProgram(dir.filePath(name), false);

    // The folder to search is handed in, so programs installed on the machine do not affect the
    // outcome.
    MemoryRegistry registry = platform::sysInfoRegistry({dir.path()});

    const std::optional<QString> recorded = recordedCommand(registry);
    if (command.isEmpty()) {
        // Only a missing key passes here; a malformed value would come back as an empty string and
        // fail.
        QVERIFY(!recorded);
        // Neither location exists, so the launcher says it is unavailable.
        RegKey key = 0;
        QCOMPARE(registry.openKey(RegRoot::LocalMachine, platform::SysInfoLocationKey, key),
                 platform::RegFileNotFound);
    } else {
        // The row's %1 becomes the temporary folder, so with /tmp/abc the KDE row expects
        // /tmp/abc/kinfocenter, without quotes as long as the path has no blanks.
        QCOMPARE(recorded, command.arg(dir.path()));
    }
}

void TestRegistry::quotesProgramPathWithBlanks()
{
    // The blank in the folder name is the point of this test; QTemporaryDir replaces only the
    // XXXXXX.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/system tools XXXXXX"));
    makeProgram(dir.filePath("gnome-control-center"));

    MemoryRegistry registry = platform::sysInfoRegistry({dir.path()});

    // Splitting the recorded text again shows that the quoting survives the round trip. Unquoted,
    // a path such as /tmp/system tools abc/gnome-control-center would break at the first blank and
    // give the program /tmp/system.
    const platform::Command command = platform::splitCommandLine(recordedCommand(registry).value());
    QCOMPARE(command.program, dir.filePath("gnome-control-center"));
    QCOMPARE(command.arguments, QStringList{"info-overview"});
}

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"

// The system-information launcher: reading registry values as text, and what
// gets started (or said) for each state of the registry.
#include "about/frmAbout.h"
#include "core/Conversions.h"
#include "fakes/FakeDesktop.h"
#include "platform/Registry.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

using platform::MemoryRegistry;
using platform::RegRoot;

namespace {

const QString Unavailable = QStringLiteral("System Information Is Unavailable At This Time");

// Takes unsigned bytes so that values above 0x7f, such as 0xff, can be listed without a narrowing
// error. Zeros are kept as data and don't end the array.
QByteArray bytesOf(std::initializer_list<unsigned char> bytes)
{
    QByteArray data;
    for (unsigned char byte : bytes)
        data.append(static_cast<char>(byte));
    return data;
}

// Builds text data the way the registry stores it, with the closing zero counted. The QByteArray
// constructor stops before that zero, so it is added by hand: sz("x") is two bytes long.
QByteArray sz(const char* text)
{
    return QByteArray(text) + '\0';
}

// The value StartSysInfo() tries first. Its text is a whole command line, program and arguments.
MemoryRegistry::Entry location1(quint32 type, const QByteArray& data)
{
    return {platform::SysInfoKey, platform::SysInfoValue, type, data};
}

// The fallback value. Its text names a directory, in which the program file is then looked for.
MemoryRegistry::Entry location2(quint32 type, const QByteArray& data)
{
    return {platform::SysInfoLocationKey, platform::SysInfoLocationValue, type, data};
}

}  // namespace

// Lets the vector be a column type for addColumn() and QFETCH. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(std::vector<MemoryRegistry::Entry>)

class TestSysInfo : public QObject {
    Q_OBJECT

private slots:
    void readsValueAsText_data();
    void readsValueAsText();
    void missingKeyOrValueReadsAsFalseAndEmpty_data();
    void missingKeyOrValueReadsAsFalseAndEmpty();
    void valueWithoutDataRaisesAndClosesKey();
    void numberTooLargeRaises();

    void startsOrSaysUnavailable_data();
    void startsOrSaysUnavailable();
    void startsProgramFromLocation2ByFullPath();
    void failedStartAtLocation1SkipsLocation2();
    void startsRealProgramWithoutShell();
};

void TestSysInfo::readsValueAsText_data()
{
    QTest::addColumn<quint32>("type");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("text");

    QTest::newRow("text with its terminating zero")
        << quint32(platform::RegSz) << sz("kinfocenter") << "kinfocenter";
    QTest::newRow("text without a terminator")
        << quint32(platform::RegSz) << QByteArray("hardinfo") << "hardinfo";
    // 1024 bytes is the longest value that is accepted, and here the last byte is text, so it must
    // not be cut off as if it were a terminator. One byte more is refused, as the "value over 1024
    // bytes" row shows.
    QTest::newRow("text filling the whole buffer")
        << quint32(platform::RegSz) << QByteArray(1024, 'x') << QString(1024, u'x');
    QTest::newRow("text of one zero byte") << quint32(platform::RegSz) << bytesOf({0}) << "";
    // The bytes are stored lowest first, so 00 01 00 00 is 0x00000100, which is 256.
    QTest::newRow("number 256") << quint32(platform::RegDword) << bytesOf({0x00, 0x01, 0x00, 0x00})
                                << "256";
    QTest::newRow("number 300") << quint32(platform::RegDword) << bytesOf({0x2c, 0x01, 0x00, 0x00})
                                << "300";
    QTest::newRow("number 0") << quint32(platform::RegDword) << bytesOf({0, 0, 0, 0}) << "0";
    // Read from the highest byte down this is 00 01 00 10, or 0x00010010 = 65552. Joining the hex
    // digits without padding would give 0x01010, which is 4112.
    QTest::newRow("number 16 (single digit byte keeps its leading zero)")
        << quint32(platform::RegDword) << bytesOf({0x10, 0x00, 0x01, 0x00}) << "65552";
    // Taken as a signed 32-bit number this would be -1.
    QTest::newRow("number with the highest bit set reads positive")
        << quint32(platform::RegDword) << bytesOf({0xff, 0xff, 0xff, 0xff}) << "4294967295";
    // A type that is neither plain text nor a number still reads as a success, but with empty
    // text; the variable isn't expanded. StartSysInfo() therefore has to cope with an empty
    // command.
    QTest::newRow("expandable text gives empty text")
        << quint32(platform::RegExpandSz) << sz("%SystemRoot%\\msinfo32.exe") << "";
    QTest::newRow("binary gives empty text")
        << quint32(platform::RegBinary) << bytesOf({1, 2, 3}) << "";
}

void TestSysInfo::readsValueAsText()
{
    QFETCH(quint32, type);
    QFETCH(QByteArray, data);
    QFETCH(QString, text);
    FakeDesktop desktop;
    desktop.registry =
        MemoryRegistry({{QStringLiteral("Some\\Key"), QStringLiteral("V"), type, data}});

    QString KeyVal;
    // The key and value are asked for in lower case although they were stored with capitals:
    // registry names don't depend on case.
    QCOMPARE(frmAbout::GetKeyValue(RegRoot::LocalMachine, QStringLiteral("some\\key"),
                                   QStringLiteral("v"), KeyVal),
             core::True);
    QCOMPARE(KeyVal, text);
    // Every key that was opened must be closed again. The tests below check the same after
    // failures and exceptions.
    QCOMPARE(desktop.registry.openKeyCount(), 0);
}

void TestSysInfo::missingKeyOrValueReadsAsFalseAndEmpty_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("no such key") << "Other\\Key"
                                 << "V" << sz("x");
    QTest::newRow("no such value") << "Some\\Key"
                                   << "W" << sz("x");
    // One byte over the limit. Key and value both exist here, so the key has been opened and must
    // be closed on this path too.
    QTest::newRow("value over 1024 bytes") << "Some\\Key"
                                           << "V" << QByteArray(1025, 'x');
}

void TestSysInfo::missingKeyOrValueReadsAsFalseAndEmpty()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, data);
    FakeDesktop desktop;
    desktop.registry =
        MemoryRegistry({{QStringLiteral("Some\\Key"), QStringLiteral("V"), platform::RegSz, data}});

    // Starts with text in it, to prove that a failed read clears the result instead of leaving the
    // caller's old value.
    QString KeyVal = QStringLiteral("left over");
    QCOMPARE(frmAbout::GetKeyValue(RegRoot::LocalMachine, key, value, KeyVal), core::False);
    QCOMPARE(KeyVal, QString());
    QCOMPARE(desktop.registry.openKeyCount(), 0);
}

// A value that exists but holds no bytes is not treated as missing: it raises instead of returning
// False. The key must be closed while the exception passes through.
void TestSysInfo::valueWithoutDataRaisesAndClosesKey()
{
    FakeDesktop desktop;
    desktop.registry = MemoryRegistry({location1(platform::RegSz, QByteArray())});

    QString KeyVal;
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             frmAbout::GetKeyValue(RegRoot::LocalMachine, platform::SysInfoKey,
                                                   platform::SysInfoValue, KeyVal));
    QCOMPARE(desktop.registry.openKeyCount(), 0);
}

void TestSysInfo::numberTooLargeRaises()
{
    FakeDesktop desktop;
    // Nine bytes make a 72-bit number, too large even for 64 bits. The first four alone would fit,
    // so the error shows that all the bytes of the value are counted.
    desktop.registry = MemoryRegistry({location1(platform::RegDword, QByteArray(9, '\x7f'))});

    QString KeyVal;
    QVERIFY_THROWS_EXCEPTION(std::overflow_error,
                             frmAbout::GetKeyValue(RegRoot::LocalMachine, platform::SysInfoKey,
                                                   platform::SysInfoValue, KeyVal));
    QCOMPARE(desktop.registry.openKeyCount(), 0);
}

// Each row gives the registry's entries, the commands expected to start, each as a list of the
// program and its arguments, and the messages expected. A row expects either a start or a message,
// never both.
void TestSysInfo::startsOrSaysUnavailable_data()
{
    QTest::addColumn<std::vector<MemoryRegistry::Entry>>("entries");
    QTest::addColumn<QList<QStringList>>("started");
    QTest::addColumn<QStringList>("messages");

    const QList<QStringList> none;
    // Location 2 is filled in as well, but a command at location 1 is enough and no message
    // appears.
    QTest::newRow("command at location 1")
        << std::vector{location1(platform::RegSz, sz("kinfocenter")),
                       location2(platform::RegSz, sz("/nowhere"))}
        << QList<QStringList>{{"kinfocenter"}} << QStringList();
    // The quotes hold a program path with a blank together as one word and are then dropped.
    QTest::newRow("command with arguments, quoted program")
        << std::vector{location1(platform::RegSz, sz("\"/opt/sys info/tool\" --page overview"))}
        << QList<QStringList>{{"/opt/sys info/tool", "--page", "overview"}} << QStringList();
    // The command is split at blanks and nothing more: the semicolon stays part of its word and
    // $HOME is not replaced.
    QTest::newRow("shell syntax is no more than words")
        << std::vector{location1(platform::RegSz, sz("tool; rm -rf $HOME"))}
        << QList<QStringList>{{"tool;", "rm", "-rf", "$HOME"}} << QStringList();
    QTest::newRow("nothing at either location")
        << std::vector<MemoryRegistry::Entry>{} << none << QStringList{Unavailable};
    // The read succeeds with empty text, so there is no command to start and the user gets the
    // message.
    QTest::newRow("expandable text at location 1 starts nothing")
        << std::vector{location1(platform::RegExpandSz, sz("msinfo32"))} << none
        << QStringList{Unavailable};
    // 1500 bytes is over the limit of 1024, so the value counts as unreadable, just as if it were
    // missing.
    QTest::newRow("value too large at location 1, nothing at location 2")
        << std::vector{location1(platform::RegSz, QByteArray(1500, 'x'))} << none
        << QStringList{Unavailable};
    // Reading this value raises std::invalid_argument, as valueWithoutDataRaisesAndClosesKey()
    // shows. StartSysInfo() must not let the exception out but answer with the message.
    QTest::newRow("value without data at location 1 stops the search")
        << std::vector{location1(platform::RegSz, QByteArray()),
                       location2(platform::RegSz, sz("/nowhere"))}
        << none << QStringList{Unavailable};
    // The program file is checked for before anything is started, so not even an attempt is
    // recorded.
    QTest::newRow("location 2 names a directory without the program")
        << std::vector{location2(platform::RegSz, sz("/nowhere"))} << none
        << QStringList{Unavailable};
    QTest::newRow("location 2 of another type looks for the bare file name")
        << std::vector{location2(platform::RegBinary, bytesOf({1, 2}))} << none
        << QStringList{Unavailable};
}

void TestSysInfo::startsOrSaysUnavailable()
{
    QFETCH(std::vector<MemoryRegistry::Entry>, entries);
    QFETCH(QList<QStringList>, started);
    QFETCH(QStringList, messages);
    FakeDesktop desktop;
    desktop.registry = MemoryRegistry(entries);

    frmAbout::StartSysInfo();

    QCOMPARE(desktop.started, started);
    QCOMPARE(desktop.messages, messages);
    QCOMPARE(desktop.registry.openKeyCount(), 0);
}

void TestSysInfo::startsProgramFromLocation2ByFullPath()
{
    // The blank in the directory name is deliberate: split like a command line, this path would
    // fall into two words.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/sys info XXXXXX"));
    QFile program(dir.filePath(QStringLiteral("MSINFO32.EXE")));
    // An empty file is enough, since the fake desktop only records the start. The file merely has
    // to exist.
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    FakeDesktop desktop;
    desktop.registry = MemoryRegistry({location2(platform::RegSz, sz(qPrintable(dir.path())))});

    frmAbout::StartSysInfo();

    // One word, blanks and all: a path is never split.
    QCOMPARE(desktop.started, QList<QStringList>{{dir.filePath(QStringLiteral("MSINFO32.EXE"))}});
    QCOMPARE(desktop.messages, QStringList());
}

void TestSysInfo::failedStartAtLocation1SkipsLocation2()
{
    QTemporaryDir dir;
    QFile program(dir.filePath(QStringLiteral("MSINFO32.EXE")));
    QVERIFY(program.open(QIODevice::WriteOnly));
    program.close();
    FakeDesktop desktop;
    // The fake still records the attempt but reports it as failed, so the list of started programs
    // below shows what was tried.
    desktop.startFails = true;
    // Location 2 names a directory that does contain the program. Had the search gone on, a second
    // entry would appear among the started programs.
    desktop.registry = MemoryRegistry({location1(platform::RegSz, sz("no-such-program")),
                                       location2(platform::RegSz, sz(qPrintable(dir.path())))});

    frmAbout::StartSysInfo();

    QCOMPARE(desktop.started, QList<QStringList>{{"no-such-program"}});
    QCOMPARE(desktop.messages, QStringList{Unavailable});
}

void TestSysInfo::startsRealProgramWithoutShell()
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("sysinfo.sh"));
    const QString marker = dir.filePath(QStringLiteral("marker"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Writes each argument on a line of its own to a temporary file, then renames it to the
    // marker, which is the first argument. The marker therefore appears complete, and the wait
    // below can't catch it half written.
    file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$1.tmp\" && mv \"$1.tmp\" \"$1\"\n");
    file.close();
    // Without the execute permission the script could not be started as a program.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    FakeDesktop desktop;
    desktop.startForReal = true;
    // Both paths are quoted in case the temporary directory contains a blank. The last two words
    // are left bare because a shell would change them.
    const QString command = QStringLiteral("\"%1\" \"%2\" a;b $HOME").arg(script, marker);
    desktop.registry = MemoryRegistry({location1(platform::RegSz, sz(qPrintable(command)))});

    frmAbout::StartSysInfo();

    // The script runs as a separate process after StartSysInfo() has returned, so the test waits
    // up to ten seconds for its result.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 10000);
    QFile written(marker);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A shell would have ended the command at the semicolon and expanded $HOME.
    QCOMPARE(written.readAll(), (marker + QStringLiteral("\na;b\n$HOME\n")).toUtf8());
    QCOMPARE(desktop.messages, QStringList());
}

QTEST_MAIN(TestSysInfo)
#include "tst_sysinfo.moc"
